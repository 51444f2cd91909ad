/*
 * Switches tag reading back on at every dirtying; the nested call from SetSettings finds nothing
 * left to change.
 */
#include "engine/ui/RichText.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(RichText);

void RichText::MarkVerticesDirty()
{
    TextSettings settings = Settings();
    settings.readTags = true;
    SetSettings(settings);
    Text::MarkVerticesDirty();
}

} // namespace Engine
