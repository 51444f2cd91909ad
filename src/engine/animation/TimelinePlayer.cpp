/*
 * Advances a clock each frame while playing and poses the owner from the clip at that time. Every
 * change of time goes through MoveTo, which keeps it within the clip.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"

#include <cmath>

namespace Engine
{

ENGINE_REGISTER_TYPE(TimelinePlayer);

void TimelinePlayer::Play()
{
    m_playing = true;
    MoveTo(initialTime);
}

void TimelinePlayer::Stop()
{
    // The flag is cleared first, so a listener's call to Play isn't undone.
    if (std::exchange(m_playing, false))
        onStopped(*this);
}

void TimelinePlayer::DeclareFields(Fields& fields)
{
    fields.Add("clip", clip).Add("playsOnWake", playsOnWake).Add("holdsLastFrame", holdsLastFrame);
}

void TimelinePlayer::OnFirstFrame()
{
    if (playsOnWake && !m_playing)
        Play();
}

void TimelinePlayer::OnFrame()
{
    if (!m_playing)
        return;
    const double time = m_time + Time::DeltaTime();
    // In a clip of 2 seconds, 1.9 plus 0.3 wraps to 0.2. A duration of 0 would make fmod return
    // NaN.
    MoveTo(!holdsLastFrame && Duration() > 0 ? std::fmod(time, Duration()) : time);
}

void TimelinePlayer::MoveTo(double time)
{
    m_time = time > 0 ? std::min(time, Duration()) : 0;
    if (clip)
        clip->Pose(Owner(), static_cast<float>(m_time));
}

} // namespace Engine
