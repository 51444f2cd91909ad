#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace Zulmar::Hotfix
{

/// A tutorial's dark cover, drawn as a frame around one element. The hole follows that element and lets the pointer
/// through. Without a target it covers everything.
class HollowOutMask : public Engine::Graphic, public Engine::RaycastFilter
{
public:
    void SetTarget(Engine::Ref<Engine::UiRect> target);

    bool IsRaycastLocationValid(Engine::Vector2 screenPos, Engine::Ref<Engine::Camera> eventCamera) override;
    void DeclareFields(Engine::Fields& fields) override;

protected:
    void PopulateMesh(Engine::MeshBuilder& mesh) override;

private:
    // Late, so that the hole does not trail a target that a step or a tween moves.
    void OnLateFrame() override { Refresh(); }
    void Refresh();

    Engine::Ref<Engine::UiRect> _target;
    Engine::Bounds m_targetBounds; // In the mask's own space.
};

} // namespace Zulmar::Hotfix
