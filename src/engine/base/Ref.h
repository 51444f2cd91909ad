#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine
{

/// Names an object for all time: a slot is used again, but never with the same generation.
struct ObjectId
{
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && s_generations[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class Object;
    static std::uint32_t* s_generations;
};

/// The base of everything a Ref can point at. Objects are made, destroyed and looked at on the main thread only.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }

    /// False once the object was destroyed; its memory may linger until the frame ends.
    bool IsAlive() const { return m_id.IsAlive(); }

protected:
    /// From here on every Ref to this object reads as empty.
    void MarkDead();

private:
    ObjectId m_id;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its target is destroyed. It owns nothing, and T may be incomplete
/// wherever the Ref is only stored, tested or copied.
///
///     Ref<Image> icon = object.GetComponent<Image>();
///     if (icon)
///         icon->SetColor(tint);
///
/// Using an empty Ref raises an Error. Equality and hashing go by identity, which outlives the target, so a Ref
/// keys a table safely; ask `if (ref)` to learn whether the target is still there.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_id(target ? target->Id() : ObjectId()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_id(other.Id())
    {
    }

    T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_id.IsAlive())
            ThrowEmptyRef();
        return *m_target;
    }

    explicit operator bool() const { return m_id.IsAlive(); }
    ObjectId Id() const { return m_id; }

    /// Empty when the target is gone or is not a U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }

    /// A dead Ref is empty yet differs from a null one, so this comparison would mislead.
    friend bool operator==(const Ref&, std::nullptr_t) = delete;

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

} // namespace Engine

template <>
struct std::hash<Engine::ObjectId>
{
    std::size_t operator()(Engine::ObjectId id) const noexcept { return std::size_t{id.generation} << 32 | id.slot; }
};

template <class T>
struct std::hash<Engine::Ref<T>>
{
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return std::hash<Engine::ObjectId>()(ref.Id()); }
};
