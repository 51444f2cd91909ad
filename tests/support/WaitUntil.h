#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing
{

/// For work on other threads or in other programs: asks `done` every millisecond. False after `seconds`.
[[nodiscard]] inline bool WaitUntil(const std::function<bool()>& done, int seconds = 60)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Testing
