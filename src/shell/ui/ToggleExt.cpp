/*
 * Gathers the text and outline followers below the toggle at wake and passes each state on after
 * the base toggle has handled it.
 */
#include "shell/ui/ToggleExt.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(ToggleExt);

void ToggleExt::OnWake()
{
    Toggle::OnWake();
    texts = Owner().GetComponentsInChildren<TextExt>(true);
    outlines = Owner().GetComponentsInChildren<OutlineExt>(true);
}

void ToggleExt::DoStateTransition(Engine::SelectionState state, bool instant)
{
    Toggle::DoStateTransition(state, instant);
    PassOnState(Owner(), state);
}

} // namespace Zulmar
