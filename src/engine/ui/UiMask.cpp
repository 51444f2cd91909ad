/*
 * Works out the mask's world box afresh on every call, and marks the canvas tree dirty when its
 * rectangle or transform changes.
 */
#include "engine/ui/UiMask.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectUtility.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(UiMask);

Rect UiMask::WorldBox() const
{
    return RectUtility::WorldBox(GetTransform(), GetRect().LocalRect());
}

void UiMask::OnRectChanged()
{
    CanvasSystem::MarkTreeDirty();
}

void UiMask::OnTransformChanged()
{
    CanvasSystem::MarkTreeDirty();
}

} // namespace Engine
