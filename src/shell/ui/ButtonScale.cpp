/*
 * Animates an object's scale on press and release, and lends the same movement to ButtonExt
 * through ScaleTo.
 */
#include "shell/ui/ButtonScale.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(ButtonScale);

void ButtonScale::ScaleTo(Transform& transform, Vector3 scale)
{
    constexpr float Seconds = 0.3f;
    Tween::Scale(transform, scale, Seconds).SetId(transform.Id());
}

void ButtonScale::OnPointerDown(const PointerEvent&)
{
    // With x and y at 1 the target is 0.8 for both, reckoned from the first frame's scale and not
    // the current one.
    ScaleTo(GetTransform(), Vector3(x, y, 0) * PressedScale);
}

void ButtonScale::OnPointerUp(const PointerEvent&)
{
    ScaleTo(GetTransform(), {x, y, 0});
}

void ButtonScale::OnFirstFrame()
{
    x = GetTransform().LocalScale().x;
    y = GetTransform().LocalScale().y;
}

void ButtonScale::OnDestroyed()
{
    Tween::KillByTarget(GetTransform());
}

} // namespace Zulmar
