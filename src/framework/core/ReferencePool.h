#pragma once

#include <memory>
#include <typeinfo>

namespace Framework
{

class Reusable
{
public:
    virtual ~Reusable() = default;

    /// Runs when the object goes back to the pool.
    virtual void Clear() {}
};

/// Keeps small objects for reuse, by type, until the run ends. Main thread only.
class ReferencePool
{
public:
    template <std::derived_from<Reusable> T>
    static std::unique_ptr<T> Acquire()
    {
        std::unique_ptr<Reusable> kept = Take(typeid(T));
        return kept ? std::unique_ptr<T>(static_cast<T*>(kept.release())) : std::make_unique<T>();
    }

    /// An object of a type that nobody acquires is simply freed.
    static void Release(std::unique_ptr<Reusable> object);

private:
    static std::unique_ptr<Reusable> Take(const std::type_info& type);
};

} // namespace Framework
