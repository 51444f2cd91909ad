/*
 * Keeps all tweens in one list and moves them once a frame. The factory functions only store a
 * function that reads the starting value; the first move calls it and keeps the motion it returns.
 * RunAll advances the tweens that stand alone, while those in a sequence are moved by it. Killing
 * only marks a tween, and the end of RunAll removes the marked ones, so the list never shrinks
 * while callbacks run.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/CatmullRomPath.h"
#include "engine/base/Error.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"

#include <cmath>

namespace Engine
{
namespace
{

std::vector<std::unique_ptr<Tween>> s_tweens;
// Tweens are taken out of the list before they are freed, since what their callbacks own may kill or start others.
const RestartHook s_forgetTweens(
    []
    {
        // Freeing a batch may start new tweens, so this repeats until none are left.
        while (!s_tweens.empty())
            std::exchange(s_tweens, {}).clear();
    });

float Ease(Easing easing, float progress)
{
    // Halfway through the time, 0.5 * 1.5 gives 0.75 of the way.
    return easing == Easing::Linear ? progress : progress * (2 - progress);
}

/// The motion between two values. It ends on `goal` exactly.
template <class T, class Set>
auto Between(T from, T goal, Set set)
{
    return [from, goal, set](float progress) { set(progress < 1 ? Lerp(from, goal, progress) : goal); };
}

} // namespace

Tween::Tween(float seconds) : m_seconds(seconds > 0 ? seconds : 0) {}

Tween& Tween::Scale(Transform& target, Vector3 goal, float seconds)
{
    const auto set = [&target](Vector3 scale) { target.SetLocalScale(scale); };
    return Start(target, seconds, [&target, goal, set] { return Between(target.LocalScale(), goal, set); });
}

Tween& Tween::Rotate(Transform& target, Vector3 goalDegrees, float seconds)
{
    const auto begin = [&target, goalDegrees]
    {
        const Vector3 from = target.EulerAngles();
        Vector3 goal = from;
        // The goal may leave the usual range of angles: from 350 to 10 degrees it becomes 370, so
        // the motion turns by 20 degrees and not back by 340.
        for (int axis = 0; axis < 3; ++axis)
            goal[axis] += DeltaAngle(from[axis], goalDegrees[axis]);
        return Between(from, goal, [&target](Vector3 degrees) { target.SetEulerAngles(degrees); });
    };
    return Start(target, seconds, begin);
}

Tween& Tween::MoveAnchored(UiRect& target, Vector2 goal, float seconds)
{
    const auto set = [&target](Vector2 position) { target.SetAnchoredPosition(position); };
    return Start(target, seconds, [&target, goal, set] { return Between(target.AnchoredPosition(), goal, set); });
}

Tween& Tween::FollowPath(Transform& target, std::vector<Vector3> waypoints, float seconds, int resolution)
{
    // The path is built on the first move, so it begins where the target is by then.
    const auto begin = [&target, waypoints = std::move(waypoints), resolution]
    {
        return [&target, path = CatmullRomPath(target.Position(), waypoints, resolution)](float progress)
        { target.SetPosition(path.At(progress)); };
    };
    return Start(target, seconds, begin);
}

Tween& Tween::Number(const Object& target, Delegate<float()> get, Delegate<void(float)> set, float goal, float seconds)
{
    return Start(target, seconds, [get, set, goal] { return Between(get(), goal, set); });
}

void Tween::KillByTarget(const Object& target)
{
    for (const auto& tween : s_tweens)
        if (tween->m_target == target.Id())
            tween->Kill();
}

void Tween::KillById(TweenId id)
{
    // A tween without a label holds this same default value, so going on would kill every
    // unlabelled one.
    if (id == TweenId())
        return;
    for (const auto& tween : s_tweens)
        if (tween->m_id == id)
            tween->Kill();
}

void Tween::RunAll()
{
    // By index, since a callback may add tweens. Those wait for the next frame.
    for (std::size_t i = 0, count = s_tweens.size(); i < count; ++i)
    {
        Tween& tween = *s_tweens[i];
        // This comes before the sequence test, so a tween whose sequence has died is killed
        // instead of running on alone.
        if (tween.HasLostTarget())
            tween.Kill();
        if (!tween.IsAlive() || tween.m_sequence)
            continue;
        try
        {
            tween.Advance(Time::DeltaTime());
        }
        catch (...)
        {
            // A tween that throws is dropped, and the others still get their turn.
            tween.Kill();
            LogCurrentError("A tween");
        }
    }
    // The ended tweens are freed when this vector goes out of scope, after the list has lost its
    // empty slots.
    std::vector<std::unique_ptr<Tween>> ended;
    for (std::unique_ptr<Tween>& tween : s_tweens)
        if (!tween->IsAlive())
            ended.push_back(std::move(tween));
    std::erase(s_tweens, nullptr);
}

Tween& Tween::SetEasing(Easing easing)
{
    m_easing = easing;
    return *this;
}

Tween& Tween::SetId(TweenId id)
{
    m_id = id;
    return *this;
}

Tween& Tween::LoopForever()
{
    m_loops = true;
    return *this;
}

void Tween::Keep(std::unique_ptr<Tween> tween)
{
    s_tweens.push_back(std::move(tween));
}

Tween& Tween::Start(const Object& target, float seconds, std::function<Motion()> begin)
{
    Keep(std::unique_ptr<Tween>(new Tween(seconds)));
    // The list owns the tween by pointer, so this reference stays valid when the list grows.
    Tween& tween = *s_tweens.back();
    tween.m_target = target.Id();
    tween.m_begin = std::move(begin);
    return tween;
}

void Tween::Advance(float seconds)
{
    m_elapsed += seconds;
    // With a length of 1, going from 0.9 by 0.3 gives 0.2. The remainder stays below the length,
    // so MoveTo never ends a loop; a tween of no length skips this and ends at once.
    if (m_loops && m_seconds > 0)
        m_elapsed = std::fmod(m_elapsed, m_seconds);
    MoveTo(m_elapsed);
}

void Tween::MoveTo(float elapsed)
{
    if (!m_motion)
        m_motion = m_begin();
    // A length of 0 always counts as ended, which keeps the division below from being by zero.
    const bool ends = elapsed >= m_seconds;
    m_motion(ends ? 1 : Ease(m_easing, elapsed / m_seconds));
    if (ends)
        Kill();
}

bool Tween::HasLostTarget() const
{
    // An id that was never set isn't a loss, as with a sequence, which has no target, or a tween
    // outside any sequence.
    const auto isGone = [](ObjectId id) { return id != ObjectId() && !id.IsAlive(); };
    return isGone(m_target) || isGone(m_sequence.Id());
}

} // namespace Engine
