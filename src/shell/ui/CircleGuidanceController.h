#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace Zulmar::Hotfix
{

/// Draws the eye to an element: an open circle that starts as large as the canvas and shrinks onto it. It stands
/// beside an image whose material draws the circle. The pointer is not its concern.
class CircleGuidanceController : public Engine::SceneComponent
{
public:
    void SetTarget(Engine::Ref<Engine::UiRect> newTarget);

    /// Starts over from the farthest corner. Does nothing without a canvas or a target.
    void RefreshMask();

    /// Into the space of the canvas's rectangle. With a camera on the canvas's own object, `world` is taken as a
    /// point of that camera's screen.
    static Engine::Vector2 WorldToCanvasPos(const Engine::Canvas& canvas, Engine::Vector3 world);

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::UiRect> target;

private:
    void OnFrame() override;

    std::shared_ptr<Engine::Material> _material;
    float _radius = 0;
    float _currentRadius = 0;
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0;
};

} // namespace Zulmar::Hotfix
