/*
 * Passes pointer events to both the base button and a hook, and blocks clicks during a rest.
 * Press, release, enter and exit reach the base first, a click the hook first. A click sets
 * canClick to false, and OnFrame counts curTime up until it can set it back.
 */
#include "shell/ui/GMButton.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(GMButton);

void GMButton::OnPointerDown(const PointerEvent& event)
{
    IsPress = true;
    Button::OnPointerDown(event);
    onPointerDown(event);
}

void GMButton::OnPointerUp(const PointerEvent& event)
{
    IsPress = false;
    Button::OnPointerUp(event);
    onPointerUp(event);
}

void GMButton::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    onPointerEnter(event);
}

void GMButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    onPointerExit(event);
}

void GMButton::OnPointerClick(const PointerEvent& event)
{
    if (!canClick)
        return;
    onPointerClick(event);
    Button::OnPointerClick(event);
    canClick = false;
}

void GMButton::OnFrame()
{
    if (canClick)
        return;
    // Compared before the frame's time is added: with an interval of 0.2 and frames of 0.1, the
    // third frame ends the rest.
    canClick = curTime >= timeInterval;
    curTime = canClick ? 0 : curTime + Time::DeltaTime();
}

void GMButton::DeclareFields(Fields& fields)
{
    Button::DeclareFields(fields);
    fields.Add("SoundID", SoundID).Add("Text", Text).Add("timeInterval", timeInterval);
}

} // namespace Zulmar
