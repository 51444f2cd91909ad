#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Task.h"

#include <functional>

namespace Engine
{

class SceneComponent;

struct NextFrame
{
};

/// Of game time. The wait lasts at least until the next frame.
struct WaitSeconds
{
    float seconds = 0;
};

/// Work spread over frames, run by SceneComponent::StartRoutine.
///
///     Routine Door::CloseLater(float delay)
///     {
///         co_await WaitSeconds{delay};
///         Close();
///     }
///
/// It may await NextFrame, WaitSeconds or a Task, and always goes on in the frame's turn for routines. Take
/// arguments by value: a routine outlives the call that made it.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        /// The scene asks whether the task is done, so that the routine goes on in its own turn.
        template <class T>
        struct TaskWait : Detail::TaskAwaiter<T>
        {
            using Detail::TaskAwaiter<T>::TaskAwaiter;

            void await_suspend(std::coroutine_handle<promise_type> self) const
            {
                self.promise().isTaskDone = [this] { return this->await_ready(); };
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) const { return {}; }
        std::suspend_always await_transform(WaitSeconds wait)
        {
            secondsLeft = wait.seconds;
            return {};
        }

        template <class T>
        TaskWait<T> await_transform(const Task<T>& task) const
        {
            return TaskWait<T>(task);
        }

        double secondsLeft = 0;
        std::function<bool()> isTaskDone;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Routine()
    {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// A started routine. The scene owns it; Refs to it read as empty once it has ended or was stopped.
class RunningRoutine final : public Object
{
public:
    RunningRoutine(SceneComponent& owner, Routine routine);

    /// It does not go on after its current wait. A routine may stop itself.
    void Stop() { MarkDead(); }

private:
    friend class Scene;
    friend class SceneComponent;

    void Resume();
    void ResumeWhenDue();

    SceneComponent& m_owner;
    Routine m_routine;
    std::int64_t m_lastFrame = 0;
};

using RoutineHandle = Ref<RunningRoutine>;

} // namespace Engine
