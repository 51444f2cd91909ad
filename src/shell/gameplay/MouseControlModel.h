#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvent.h"

namespace Engine
{
class Canvas;
}

namespace Zulmar
{

/// Turns a model about the vertical axis, half a degree for each pixel that the ButtonExt on its object is dragged.
class MouseControlModel : public Engine::SceneComponent
{
public:
    void SetTarget(Engine::Ref<Engine::Transform> transform) { mChildTrans = transform; }

    void OnSelfExtBeginDrag(const Engine::PointerEvent& event);
    void OnSelfExtDrag(const Engine::PointerEvent& event);
    void OnSelfExtEndDrag(const Engine::PointerEvent& event);

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Canvas> strCanvas;

    /// What the last finished drag came to, in pixels, and its length. They are only recorded.
    Engine::Vector3 finalOffset;
    float angle = 0;
    bool isSlide = false;

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::Transform> mChildTrans;
    Engine::Vector3 StartPosition;
    Engine::Vector3 previousPosition;
};

} // namespace Zulmar
