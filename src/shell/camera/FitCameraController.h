#pragma once

#include "engine/scene/SceneComponent.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Zulmar
{

/// Fits the design area to the screen, on its first frame. It goes beside the UI's canvas scaler.
class FitCameraController final : public Engine::SceneComponent
{
public:
    /// Scales the UI by the screen's tighter side, so that the whole design area shows.
    void MatchScreen();

    /// On a screen taller than the design, confines both cameras to a band of the design's shape.
    void FitCamera();

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> uiCamera;
    bool IsMatchScreen = true;
    bool IsFitDevelop = false;

private:
    void OnFirstFrame() override;
};

} // namespace Zulmar
