#pragma once

#include "engine/scene/SceneComponent.h"
#include "shell/camera/VirtualCameraPath.h"

namespace Zulmar
{

/// Flies the state camera on its object along a path. A path of fewer than two points leaves it alone.
class SceneCameraVirtualAnimation : public Engine::SceneComponent
{
public:
    /// From the path's start, even if it was playing. Without a duration it jumps to the end.
    void PlayAnimation(float duration = 1);

    /// Poses the object at this fraction of the path. Does nothing before the path's first refresh.
    void SamplePosition(float v);

    void DeclareFields(Engine::Fields& fields) override;

    VirtualCameraPath path;

    /// The seconds that the flight and the blend take when the rig switches to this camera.
    float time = 2;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    float Progress() const { return m_duration > 0 ? m_elapsed / m_duration : 1; }

    bool m_playing = false;
    float m_elapsed = 0;
    float m_duration = 0;
};

} // namespace Zulmar
