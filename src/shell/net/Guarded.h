#pragma once

#include <mutex>
#include <utility>

namespace Zulmar::Network
{

/// A field that any thread may read or assign, like std::atomic for a value that is not trivially copied.
template <class T>
class Guarded
{
public:
    explicit Guarded(T value = {}) : m_value(std::move(value)) {}

    Guarded& operator=(T value)
    {
        Exchange(std::move(value));
        return *this;
    }

    T Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    T Exchange(T value)
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

private:
    mutable std::mutex m_mutex;
    T m_value;
};

} // namespace Zulmar::Network
