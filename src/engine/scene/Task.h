#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine
{

template <class T = void>
class Task;

namespace Detail
{

template <class T>
struct TaskState
{
    bool IsDone() const { return value || error; }

    T TakeResult()
    {
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return std::move(value.value());
    }

    void ResumeWaiter()
    {
        if (waiter)
            std::exchange(waiter, nullptr).resume();
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
};

template <class T>
struct TaskReturn
{
    void return_value(T value) { state->value.emplace(std::move(value)); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void>
{
    void return_void() const { state->value.emplace(); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

/// Lies in the frame of the coroutine that waits, so that either side may go before the other.
template <class T>
class TaskAwaiter
{
public:
    explicit TaskAwaiter(const Task<T>& task) : m_state(task.m_state) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { m_state->waiter = nullptr; }

    bool await_ready() const { return m_state->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { m_state->waiter = waiter; }
    T await_resume() const { return m_state->TakeResult(); }

private:
    std::shared_ptr<TaskState<T>> m_state;
};

} // namespace Detail

/// A result that comes later, for one Routine or other Task to await. Main thread only.
///
///     Task<Hero> LoadHero(std::string name)
///     {
///         const auto text = co_await AwaitLoadAsset<TextAsset>(resources, name);
///         co_return Hero(text->Text());
///     }
///
/// The coroutine starts at once and belongs to the Task: dropping the Task abandons it where it waits, so it must
/// not drop its own. Take arguments by value, and name any temporary that owns memory before the co_await: g++ 12
/// frees some twice.
template <class T>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::TaskReturn<T>
    {
        struct Finish : std::suspend_always
        {
            void await_suspend(std::coroutine_handle<promise_type> self) const noexcept
            {
                // The waiter may drop the Task, and this frame with it.
                const auto state = self.promise().state;
                state->ResumeWaiter();
            }
        };

        Task get_return_object() { return {this->state, std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void unhandled_exception() { this->state->error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : m_state(std::move(other.m_state)), m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Task()
    {
        if (m_frame)
            m_frame.destroy();
    }

    bool IsDone() const { return m_state->IsDone(); }

    /// Once it is done: moves the result out, or raises the error.
    T TakeResult() { return m_state->TakeResult(); }

    Detail::TaskAwaiter<T> operator co_await() const { return Detail::TaskAwaiter<T>(*this); }

private:
    friend class Detail::TaskAwaiter<T>;
    template <class>
    friend class TaskSource;

    Task(std::shared_ptr<Detail::TaskState<T>> state, std::coroutine_handle<> frame)
        : m_state(std::move(state)), m_frame(frame)
    {
    }

    std::shared_ptr<Detail::TaskState<T>> m_state;
    std::coroutine_handle<> m_frame;
};

/// Turns a callback into a Task. Copies share one result. A Task that waits for it goes on inside the completing call.
template <class T>
class TaskSource
{
public:
    Task<T> GetTask() const { return {m_state, nullptr}; }

    void SetResult(T value) const
    {
        m_state->value.emplace(std::move(value));
        std::shared_ptr(m_state)->ResumeWaiter();
    }

    void SetError(std::exception_ptr error) const
    {
        m_state->error = std::move(error);
        std::shared_ptr(m_state)->ResumeWaiter();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> m_state = std::make_shared<Detail::TaskState<T>>();
};

} // namespace Engine
