#pragma once

#include "engine/base/Color.h"

#include <string_view>

namespace Zulmar
{

/// Engine::SelectionState, number for number.
enum class SelectionStatus
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled
};

constexpr std::string_view EnumNames(SelectionStatus)
{
    return "Normal Highlighted Pressed Selected Disabled";
}

/// A colour for each state of a control, and the state that was last passed on.
struct StateColors
{
    Engine::Color& ColorOf(SelectionStatus state);

    SelectionStatus currSelectState = SelectionStatus::Normal;
    Engine::Color NormalColor;
    Engine::Color HighlightedColor;
    Engine::Color PressedColor;
    Engine::Color SelectedColor;
    Engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
};

} // namespace Zulmar
