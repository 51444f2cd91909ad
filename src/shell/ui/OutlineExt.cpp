/*
 * Gives an outline the colour of a selection state and keeps that state and its colours among the
 * declared fields.
 */
#include "shell/ui/OutlineExt.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(OutlineExt);

void OutlineExt::SetStateTransition(SelectionStatus state)
{
    // Returning here also leaves `currSelectState` as it was, so the state and the colour shown
    // stay in step.
    if (!Owner().ActiveInHierarchy())
        return;
    currSelectState = state;
    SetEffectColor(ColorOf(state));
}

void OutlineExt::DeclareFields(Engine::Fields& fields)
{
    Outline::DeclareFields(fields);
    fields.Add("currSelectState", currSelectState)
        .Add("NormalColor", NormalColor)
        .Add("HighlightedColor", HighlightedColor)
        .Add("PressedColor", PressedColor)
        .Add("SelectedColor", SelectedColor)
        .Add("DisabledColor", DisabledColor);
}

} // namespace Zulmar
