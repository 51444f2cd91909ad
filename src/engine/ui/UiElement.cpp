/*
 * Ensures a rectangle on enabling, and marks the canvas tree dirty whenever the element is
 * enabled, disabled or moved in the hierarchy.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/CanvasSystem.h"

namespace Engine
{

UiRect& UiElement::GetRect() const
{
    const Ref<UiRect> rect = Owner().GetRect();
    return rect ? *rect : *Owner().AddComponent<UiRect>();
}

void UiElement::OnEnabled()
{
    GetRect();
    CanvasSystem::MarkTreeDirty();
}

void UiElement::OnDisabled()
{
    CanvasSystem::MarkTreeDirty();
}

void UiElement::OnHierarchyChanged()
{
    CanvasSystem::MarkTreeDirty();
}

} // namespace Engine
