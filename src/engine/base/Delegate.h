#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class Signature>
class Delegate;

/// A callback that can be compared, so that it can be removed again.
///
///     button.onClick.Add({this, &Shop::OnBuy});
///     button.onClick.Remove({this, &Shop::OnBuy});
///
/// Two delegates are equal when they have the same target and method, are the same plain function, or are copies
/// of one lambda delegate. Calling an empty delegate does nothing and answers a default value; so does calling a
/// method of an Object that was destroyed, which is why such a delegate belongs to the main thread. A call keeps
/// its callback alive, so the callback may overwrite the delegate that holds it.
template <class Result, class... Args>
class Delegate<Result(Args...)>
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>)
    Delegate(F function) : m_callee(std::make_shared<Holder<F>>(std::move(function)))
    {
    }

    template <class T, class Class, class Method>
    Delegate(T* target, Method Class::* method) : Delegate(Bound<Class, Method>{target, method})
    {
        if constexpr (std::is_base_of_v<Object, T>)
            m_callee->target = static_cast<const Object*>(target)->Id();
    }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        const std::shared_ptr<Callee> callee = m_callee;
        return callee->Call(std::forward<Args>(args)...);
    }

    explicit operator bool() const
    {
        return m_callee && (m_callee->target == ObjectId() || m_callee->target.IsAlive());
    }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        if (a.m_callee == b.m_callee)
            return true;
        return a.m_callee && b.m_callee && a.m_callee->target == b.m_callee->target && a.m_callee->Equals(*b.m_callee);
    }

private:
    struct Callee
    {
        virtual ~Callee() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Callee& other) const = 0;

        ObjectId target;
    };

    template <class Class, class Method>
    struct Bound
    {
        using IsMethod = void;

        Result operator()(Args... args) const { return Result((object->*method)(std::forward<Args>(args)...)); }
        bool operator==(const Bound&) const = default;

        Class* object;
        Method Class::* method;
    };

    template <class F>
    struct Holder final : Callee
    {
        explicit Holder(F callable) : function(std::move(callable)) {}

        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        bool Equals([[maybe_unused]] const Callee& other) const override
        {
            if constexpr (std::is_pointer_v<F> || requires { typename F::IsMethod; })
            {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->function == function;
            }
            else
                return false;
        }

        F function;
    };

    std::shared_ptr<Callee> m_callee;
};

using Action = Delegate<void()>;

} // namespace Engine
