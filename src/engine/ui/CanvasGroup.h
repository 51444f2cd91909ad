#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiElement.h"

namespace Engine
{

/// Fades everything on and below its object, or takes it out of the pointer's reach.
class CanvasGroup : public UiElement, public RaycastFilter
{
public:
    CanvasGroup() : UiElement(Role::Group) {}

    /// Multiplies with that of the groups above.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) override;

    void DeclareFields(Fields& fields) override;

    bool blocksRaycasts = true;

private:
    float m_alpha = 1;
};

} // namespace Engine
