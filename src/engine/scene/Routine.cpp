#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

RunningRoutine::RunningRoutine(SceneComponent& owner, Routine routine) : m_owner(owner), m_routine(std::move(routine))
{
}

void RunningRoutine::Resume()
{
    Routine::promise_type& promise = m_routine.m_frame.promise();
    promise.secondsLeft = 0;
    promise.isTaskDone = nullptr;
    m_lastFrame = Time::FrameCount();
    m_routine.m_frame.resume();
    if (!m_routine.m_frame.done())
        return;
    Stop();
    if (promise.error)
        m_owner.Guard([&promise] { std::rethrow_exception(promise.error); });
}

void RunningRoutine::ResumeWhenDue()
{
    // Ten frames of 0.1f must end a wait of one second, though they do not quite add up to it.
    constexpr double tolerance = 1e-5;

    Routine::promise_type& promise = m_routine.m_frame.promise();
    if (promise.isTaskDone)
    {
        if (promise.isTaskDone())
            Resume();
    }
    else if (m_lastFrame != Time::FrameCount())
    {
        promise.secondsLeft -= Time::DeltaTime();
        if (!(promise.secondsLeft > tolerance))
            Resume();
    }
}

} // namespace Engine
