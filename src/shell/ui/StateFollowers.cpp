/*
 * Hands a control's state on to its labels, then to its outlines.
 */
#include "shell/ui/StateFollowers.h"

namespace Zulmar
{

void StateFollowers::PassOnState(const Engine::SceneObject& control, Engine::SelectionState state) const
{
    if (!control.ActiveInHierarchy())
        return;
    // Generic because the two lists hold different types. The cast relies on both enums numbering
    // the states alike.
    const auto passOn = [state](const auto& followers)
    {
        for (const auto& follower : followers)
            if (follower)
                follower->SetStateTransition(static_cast<SelectionStatus>(state));
    };
    passOn(texts);
    passOn(outlines);
}

} // namespace Zulmar
