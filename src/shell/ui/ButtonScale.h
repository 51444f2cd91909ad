#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/ui/EventHandlers.h"

namespace Zulmar
{

/// Shrinks its object while it is pressed, with or without a button. The first press leaves the z scale at 0.
class ButtonScale : public Engine::SceneComponent, public Engine::PressHandler
{
public:
    static constexpr float PressedScale = 0.8f;

    /// The movement of a press or a release. The tween's id is the transform's.
    static void ScaleTo(Engine::Transform& transform, Engine::Vector3 scale);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// The scale it returns to, taken at its first frame.
    float x = 1;
    float y = 1;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace Zulmar
