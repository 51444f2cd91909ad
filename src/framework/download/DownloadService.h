#pragma once

#include "framework/core/Service.h"

#include <atomic>
#include <cstdint>
#include <deque>

namespace Framework
{

class DownloadQueue;

/// Hands out the queues that fetch files, and measures their speed.
class DownloadService final : public Service
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    /// A queue with the current settings. Its downloads end when it does.
    std::unique_ptr<DownloadQueue> CreateQueue() const;

    /// Bytes a second, over the last second or so of real time.
    float CurrentSpeed() const { return m_speed; }

    /// How many files a queue fetches at once.
    int parallelCount = 8;

    /// A download fails when nothing has arrived for this long.
    float timeoutSeconds = 30;

private:
    struct Sample
    {
        float time;
        std::uint64_t received;
    };

    void OnFrame() override;

    std::shared_ptr<std::atomic<std::uint64_t>> m_received = std::make_shared<std::atomic<std::uint64_t>>();
    std::deque<Sample> m_samples;
    float m_speed = 0;
};

} // namespace Framework
