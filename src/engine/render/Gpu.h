#pragma once

#include <utility>

namespace Engine
{

/// The process's one OpenGL ES 3 context. Main thread only.
class Gpu
{
public:
    /// Takes the context that is current, which is the window's when there is one, and otherwise makes one without
    /// a surface. It lasts as long as the process. Throws an Error when the system has none to give.
    static void Require();
};

/// Owns one object of the context. Any thread may drop it; the object goes at the next Gpu::Require.
class GpuName
{
public:
    using Delete = void (*)(unsigned name);

    GpuName() = default;
    GpuName(unsigned name, Delete remove) : m_name(name), m_delete(remove) {}
    GpuName(GpuName&& other) noexcept { *this = std::move(other); }
    GpuName& operator=(GpuName&& other) noexcept
    {
        std::swap(m_name, other.m_name);
        std::swap(m_delete, other.m_delete);
        return *this;
    }
    ~GpuName();

    operator unsigned() const { return m_name; }

private:
    unsigned m_name = 0;
    Delete m_delete = nullptr;
};

} // namespace Engine
