/*
 * Finds a state's colour by reference, so that callers can read it or overwrite it.
 */
#include "shell/ui/StateColors.h"

namespace Zulmar
{

Engine::Color& StateColors::ColorOf(SelectionStatus state)
{
    switch (state)
    {
    case SelectionStatus::Highlighted:
        return HighlightedColor;
    case SelectionStatus::Pressed:
        return PressedColor;
    case SelectionStatus::Selected:
        return SelectedColor;
    case SelectionStatus::Disabled:
        return DisabledColor;
    // Takes Normal, and any number outside the enum.
    default:
        return NormalColor;
    }
}

} // namespace Zulmar
