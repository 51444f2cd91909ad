/*
 * Spans the fill from 0 to the value after TrackControl::ShowValue has run; without a fill nothing
 * is added.
 */
#include "engine/ui/Slider.h"

#include "engine/io/Fields.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Slider);

void Slider::DeclareFields(Fields& fields)
{
    TrackControl::DeclareFields(fields);
    fields.Add("fill", fill);
}

void Slider::ShowValue() const
{
    TrackControl::ShowValue();
    if (fill)
        Span(*fill, 0, Value());
}

} // namespace Engine
