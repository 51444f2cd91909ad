#pragma once

#include <utility>

namespace Engine
{

/// Runs a function when its scope ends, by any way.
template <class F>
class ScopeExit
{
public:
    explicit ScopeExit(F function) : m_function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_function(); }

private:
    F m_function;
};

} // namespace Engine
