/*
 * Has the graphic on the effect's object, if any, make its mesh again.
 */
#include "engine/ui/MeshEffect.h"

namespace Engine
{

void MeshEffect::MarkGraphicDirty() const
{
    if (Graphic* const graphic = Owner().FindComponent<Graphic>())
        graphic->MarkVerticesDirty();
}

} // namespace Engine
