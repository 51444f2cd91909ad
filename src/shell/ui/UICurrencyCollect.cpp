/*
 * Flies a coin with one tween sequence, built in InitAnimation. The leg times are read while it is
 * built, so SetFlyParam has to be called before.
 */
#include "shell/ui/UICurrencyCollect.h"

#include "engine/animation/TweenSequence.h"
#include "engine/base/Random.h"
#include "engine/io/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(UICurrencyCollect);

void UICurrencyCollect::SetFlyParam(float mTime)
{
    // A factor of 2 gives legs of 1.2 and 0.4 seconds.
    t1 = 0.6f * mTime;
    t2 = 0.2f * mTime;
}

void UICurrencyCollect::InitAnimation(const Transform& target)
{
    constexpr float RestSeconds = 0.1f;
    constexpr float FadeSeconds = 0.5f;

    SceneObject& coin = Owner();
    coin.SetAsLastSibling();
    if (coin.Parent())
        coin.Parent()->SetAsLastSibling();

    const int dx = Random::Range(-200, 250);
    const int dy = Random::Range(50, 250);
    const Vector3 apex = GetTransform().Position() + Vector3(dx, dy, 0);
    const auto flyTo = [this](Vector3 point, float seconds) -> Tween&
    { return Tween::FollowPath(GetTransform(), {point}, seconds).SetEasing(Easing::Linear); };
    CanvasGroup& group = *coin.GetOrAddComponent<CanvasGroup>();

    // The fade starts with the second leg. By default the coin sets off again at 0.7 seconds,
    // arrives at 0.9 and is destroyed at 1.2, when the longer fade is over.
    TweenSequence::Create()
        .Then(flyTo(apex, t1))
        .Wait(RestSeconds)
        .Then(flyTo(target.Position(), t2))
        .Alongside(
            Tween::Number(group, {&group, &CanvasGroup::Alpha}, {&group, &CanvasGroup::SetAlpha}, 0, FadeSeconds))
        .Call({&coin, &SceneObject::Destroy});
}

void UICurrencyCollect::DeclareFields(Fields& fields)
{
    fields.Add("t1", t1).Add("t2", t2).Add("targetPos", targetPos);
}

} // namespace Zulmar
