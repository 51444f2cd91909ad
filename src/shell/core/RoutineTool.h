#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneComponent.h"

namespace Zulmar
{

/// Runs actions after a while of game time, for code that has no component of its own to run routines on.
class RoutineTool final : public Engine::SceneComponent
{
public:
    /// The one that woke last.
    static Engine::Ref<RoutineTool> instance;

    static constexpr Engine::WaitSeconds wait01s{0.1f};
    static constexpr Engine::WaitSeconds wait05s{0.5f};
    static constexpr Engine::WaitSeconds waitForOneSecond{1};
    static constexpr Engine::WaitSeconds waitForTwoSecond{2};
    static constexpr Engine::WaitSeconds waitForFiveSecond{5};

    /// Starts the Delay of the same arguments on this component.
    Engine::RoutineHandle DealyAction(float time, Engine::Action action);
    Engine::RoutineHandle DealyAction(float time1, Engine::Action action1, float time2, Engine::Action action2);

    /// Each time counts from the action before it. An action may be empty.
    static Engine::Routine Delay(float time, Engine::Action action);
    static Engine::Routine Delay(float time1, Engine::Action action1, float time2, Engine::Action action2);

private:
    void OnWake() override { instance = this; }
};

} // namespace Zulmar
