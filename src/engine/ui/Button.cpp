/*
 * Clicks and submits both end in Click, which raises onClick only while AcceptsInput holds.
 */
#include "engine/ui/Button.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Button);

void Button::OnPointerClick(const PointerEvent&)
{
    Click();
}

void Button::OnSubmit()
{
    Click();
}

void Button::Click() const
{
    if (AcceptsInput())
        onClick();
}

} // namespace Engine
