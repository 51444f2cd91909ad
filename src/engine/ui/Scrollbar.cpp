/*
 * Stores the size clamped to 0 to 1, then calls ShowValue so that the handle follows it.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/io/Fields.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Scrollbar);

void Scrollbar::SetSize(float size)
{
    m_size = Clamp01(size);
    ShowValue();
}

void Scrollbar::DeclareFields(Fields& fields)
{
    TrackControl::DeclareFields(fields);
    fields.Add("size", m_size);
}

} // namespace Engine
