#pragma once

#include "engine/ui/Text.h"
#include "shell/ui/StateColors.h"

namespace Zulmar
{

/// A label whose colour follows the state of the ButtonExt or ToggleExt that lists it.
class TextExt : public Engine::Text
{
public:
    /// Takes `state` and its colour. An inactive label takes neither.
    void SetStateTransition(SelectionStatus state);

    /// Setting it does not recolour the label.
    SelectionStatus CurrSelectState() const { return m_colors.currSelectState; }
    void SetCurrSelectState(SelectionStatus state) { m_colors.currSelectState = state; }

    Engine::Color NormalColor() const { return m_colors.NormalColor; }
    Engine::Color HighlightedColor() const { return m_colors.HighlightedColor; }
    Engine::Color PressedColor() const { return m_colors.PressedColor; }
    Engine::Color SelectedColor() const { return m_colors.SelectedColor; }
    Engine::Color DisabledColor() const { return m_colors.DisabledColor; }

    /// The colour of the current state shows at once.
    void SetNormalColor(Engine::Color color) { SetStateColor(SelectionStatus::Normal, color); }
    void SetHighlightedColor(Engine::Color color) { SetStateColor(SelectionStatus::Highlighted, color); }
    void SetPressedColor(Engine::Color color) { SetStateColor(SelectionStatus::Pressed, color); }
    void SetSelectedColor(Engine::Color color) { SetStateColor(SelectionStatus::Selected, color); }
    void SetDisabledColor(Engine::Color color) { SetStateColor(SelectionStatus::Disabled, color); }

    /// An error on the way, as from a listener to the redraw, is logged and does not reach the caller.
    void SetText(std::string text) override;

    void DeclareFields(Engine::Fields& fields) override;

    /// Marks for those who edit the template. The shell does not read them.
    bool IsLocalization = false;
    bool isWatch = false;

private:
    void SetStateColor(SelectionStatus state, Engine::Color color);

    StateColors m_colors;
};

} // namespace Zulmar
