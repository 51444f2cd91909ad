#include "framework/download/DownloadService.h"

#include "engine/base/Time.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(DownloadService);

void DownloadService::OnFrame()
{
    constexpr float SpeedWindow = 1;

    const Sample now{Engine::Time::UnscaledTime(), m_received};
    m_samples.push_back(now);
    while (m_samples.size() > 2 && m_samples[1].time <= now.time - SpeedWindow)
        m_samples.pop_front();
    const float elapsed = now.time - m_samples.front().time;
    m_speed = elapsed > 0 ? static_cast<float>(now.received - m_samples.front().received) / elapsed : 0;
}

} // namespace Framework
