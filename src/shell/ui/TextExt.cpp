/*
 * Recolours a label from a table of one colour per state. The table also remembers the current
 * state, which decides whether a newly set colour is shown or only stored.
 */
#include "shell/ui/TextExt.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(TextExt);

void TextExt::SetStateTransition(SelectionStatus state)
{
    if (!Owner().ActiveInHierarchy())
        return;
    m_colors.currSelectState = state;
    SetColor(m_colors.ColorOf(state));
}

void TextExt::SetStateColor(SelectionStatus state, Color color)
{
    m_colors.ColorOf(state) = color;
    // While Pressed is current, a new normal colour is only stored; it shows once a transition to
    // Normal arrives.
    if (m_colors.currSelectState == state)
        SetColor(color);
}

void TextExt::SetText(std::string text)
{
    // The qualified call reaches the base class; a plain SetText would call this override again
    // without end.
    Guard([&] { Text::SetText(std::move(text)); });
}

void TextExt::DeclareFields(Fields& fields)
{
    Text::DeclareFields(fields);
    fields.Add("currSelectState", m_colors.currSelectState)
        .Add("normalColor", m_colors.NormalColor)
        .Add("highlightedColor", m_colors.HighlightedColor)
        .Add("pressedColor", m_colors.PressedColor)
        .Add("selectedColor", m_colors.SelectedColor)
        .Add("disabledColor", m_colors.DisabledColor)
        .Add("IsLocalization", IsLocalization)
        .Add("isWatch", isWatch);
}

} // namespace Zulmar
