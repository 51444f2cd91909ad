#pragma once

#include "engine/ui/Toggle.h"
#include "shell/ui/StateFollowers.h"

namespace Zulmar
{

/// A toggle that recolours every TextExt and OutlineExt that lies below it when it wakes.
class ToggleExt : public Engine::Toggle, public StateFollowers
{
protected:
    void OnWake() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
};

} // namespace Zulmar
