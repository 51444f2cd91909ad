/*
 * Creates download queues that share one byte counter, and samples that counter each frame to work
 * out their joint speed.
 */
#include "framework/download/DownloadService.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "framework/download/DownloadQueue.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(DownloadService);

void DownloadService::DeclareFields(Engine::Fields& fields)
{
    fields.Add("parallelCount", parallelCount).Add("timeoutSeconds", timeoutSeconds);
}

std::unique_ptr<DownloadQueue> DownloadService::CreateQueue() const
{
    const auto stallLimit = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(timeoutSeconds));
    return std::make_unique<DownloadQueue>(parallelCount, stallLimit, m_received);
}

void DownloadService::OnFrame()
{
    constexpr float SpeedWindow = 1;

    const Sample now{Engine::Time::UnscaledTime(), *m_received};
    m_samples.push_back(now);
    // Leaves at the front the newest sample that is at least a window old. With samples at 0, 0.4,
    // 0.9 and 1.5 seconds, the one at 0 goes and the speed spans 1.1 seconds.
    while (m_samples.size() > 2 && m_samples[1].time <= now.time - SpeedWindow)
        m_samples.pop_front();
    const float elapsed = now.time - m_samples.front().time;
    m_speed = elapsed > 0 ? static_cast<float>(now.received - m_samples.front().received) / elapsed : 0;
}

} // namespace Framework
