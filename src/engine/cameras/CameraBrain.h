#pragma once

#include "engine/cameras/CameraBlend.h"
#include "engine/cameras/VirtualCamera.h"

namespace Engine
{

/// In each late step, gives its own object and the Camera on it the pose and the lens of the foremost VirtualCamera.
///
///     brain->defaultBlend = {BlendStyle::EaseInOut, 1.5f};
///     closeUp->Owner().SetActive(true);
///
/// A change of camera blends from what was last shown, so a blend may be interrupted without a jump. While no
/// virtual camera is enabled the brain touches nothing. It cuts to its first camera, and after one that was destroyed.
class CameraBrain final : public SceneComponent
{
public:
    /// Empty when its object has none.
    Ref<Camera> OutputCamera() const;

    /// Makes it cut to the camera that it finds next.
    void ForgetCamera() { m_followed = nullptr; }

    void DeclareFields(Fields& fields) override;

    /// Read when the brain notices a change of camera. The blend under way keeps its own.
    CameraBlend defaultBlend;

    /// Multiplies the frame time by which blends advance.
    float gameSpeed = 1;

private:
    void OnLateFrame() override;
    void BeginBlend(Ref<VirtualCamera> camera);
    void Show(const Viewpoint& view);

    Ref<VirtualCamera> m_followed;
    bool m_holding = false; // No camera was enabled in the last step.
    Viewpoint m_shown;
    Viewpoint m_blendStart;
    CameraBlend m_blend;
    float m_blendElapsed = 0;
};

} // namespace Engine
