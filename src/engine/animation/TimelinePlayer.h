#pragma once

#include "engine/animation/TimelineClip.h"
#include "engine/base/Signal.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// Plays a clip on its object, in game time. It plays until it is stopped, and stands still while disabled.
class TimelinePlayer final : public SceneComponent
{
public:
    /// From `initialTime`, whose pose shows at once, even if it was playing.
    void Play();

    /// Leaves the pose as it is. Does nothing unless it is playing.
    void Stop();

    bool IsPlaying() const { return m_playing; }

    /// Seconds into the clip.
    double CurrentTime() const { return m_time; }
    double Duration() const { return clip ? clip->duration : 0; }

    void DeclareFields(Fields& fields) override;

    std::shared_ptr<TimelineClip> clip;
    double initialTime = 0;

    /// Read at its first frame, so any component that wakes with it may still switch this off.
    bool playsOnWake = true;

    /// At the clip's end; otherwise it wraps round to time 0.
    bool holdsLastFrame = false;

    /// Once for each stop. A listener may play it again.
    Signal<void(TimelinePlayer&)> onStopped;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void MoveTo(double time);

    double m_time = 0;
    bool m_playing = false;
};

} // namespace Engine
