#pragma once

#include "framework/core/Service.h"

#include <atomic>
#include <cstdint>
#include <deque>

namespace Framework
{

/// Fetches files, several at a time over kept connections, on a thread of its own.
class DownloadService final : public Service
{
public:
    /// Bytes a second, over the last second or so of real time.
    float CurrentSpeed() const { return m_speed; }

private:
    struct Sample
    {
        float time;
        std::uint64_t received;
    };

    void OnFrame() override;

    std::atomic<std::uint64_t> m_received = 0;
    std::deque<Sample> m_samples;
    float m_speed = 0;
};

} // namespace Framework
