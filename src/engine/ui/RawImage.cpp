/*
 * Draws Graphic's plain quad with a texture of its own choice.
 */
#include "engine/ui/RawImage.h"

#include "engine/io/Fields.h"
#include "engine/render/Texture.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(RawImage);

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (texture == m_texture)
        return;
    m_texture = std::move(texture);
    // The quad is the same for every texture, so the mesh can stay.
    MarkBatchDirty();
}

void RawImage::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("texture", m_texture);
}

} // namespace Engine
