/*
 * Runs one or two actions after a delay, as routines on a shared component.
 */
#include "shell/core/RoutineTool.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(RoutineTool);

Ref<RoutineTool> RoutineTool::instance;

RoutineHandle RoutineTool::DealyAction(float time, Action action)
{
    return StartRoutine(Delay(time, std::move(action)));
}

RoutineHandle RoutineTool::DealyAction(float time1, Action action1, float time2, Action action2)
{
    return StartRoutine(Delay(time1, std::move(action1), time2, std::move(action2)));
}

// Takes the action by value, so the routine keeps its own copy while it waits.
Routine RoutineTool::Delay(float time, Action action)
{
    co_await WaitSeconds{time};
    action();
}

// The waits add up: times 1 and 2 run the second action about 3 seconds after the start.
Routine RoutineTool::Delay(float time1, Action action1, float time2, Action action2)
{
    co_await WaitSeconds{time1};
    action1();
    co_await WaitSeconds{time2};
    action2();
}

} // namespace Zulmar
