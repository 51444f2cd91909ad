#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <variant>
#include <vector>

namespace Engine
{

class Transform;
class UiRect;

enum class Easing
{
    Linear,
    SlowDown ///< Quadratic: fastest at the start, at rest at the end.
};

/// A label by which tweens are killed later: an object's id, or a number.
using TweenId = std::variant<ObjectId, int>;

/// Moves a value to a goal over some seconds of game time.
///
///     Tween::Scale(GetTransform(), Vector3(0.8f), 0.3f).SetId(GetTransform().Id());
///     ...
///     Tween::KillByTarget(GetTransform());
///
/// It plays from the frame's next turn for tweens, starting at the value it finds then, and dies with its target.
/// Of two that move one value the younger wins. The engine owns it: to keep one beyond the statement that made it,
/// take a Ref, which reads as empty once it has ended. Main thread only.
class Tween : public Object
{
public:
    /// The local scale.
    static Tween& Scale(Transform& target, Vector3 goal, float seconds);

    /// The angles in the world, each the short way round.
    static Tween& Rotate(Transform& target, Vector3 goalDegrees, float seconds);

    static Tween& MoveAnchored(UiRect& target, Vector2 goal, float seconds);

    /// The position in the world, along a Catmull-Rom spline from where it is through `waypoints`. The speed is
    /// evened out by measuring each stretch at `resolution` points.
    static Tween& FollowPath(Transform& target, std::vector<Vector3> waypoints, float seconds, int resolution = 10);

    /// Any number that belongs to `target`. Neither callback is called once that is destroyed.
    static Tween& Number(const Object& target, Delegate<float()> get, Delegate<void(float)> set, float goal,
                         float seconds);

    static void KillByTarget(const Object& target);
    static void KillById(TweenId id);

    /// For the frame loop.
    static void RunAll();

    /// SlowDown unless set.
    Tween& SetEasing(Easing easing);
    Tween& SetId(TweenId id);

    /// At its end it jumps back to its start, until it is killed. Has no effect on a sequence or within one.
    Tween& LoopForever();

    /// Stops it where it is.
    void Kill() { MarkDead(); }

protected:
    explicit Tween(float seconds);

    /// Hands a new tween to the engine.
    static void Keep(std::unique_ptr<Tween> tween);

private:
    friend class TweenSequence;

    /// Sets the value for a progress from 0 to 1.
    using Motion = std::function<void(float)>;

    /// `begin` reads the starting value and answers the motion from there.
    static Tween& Start(const Object& target, float seconds, std::function<Motion()> begin);

    virtual void Advance(float seconds);
    void MoveTo(float elapsed);
    bool HasLostTarget() const;

    std::function<Motion()> m_begin;
    Motion m_motion;
    ObjectId m_target;
    TweenId m_id;
    Ref<Tween> m_sequence;
    float m_seconds;
    float m_elapsed = 0;
    Easing m_easing = Easing::SlowDown;
    bool m_loops = false;
};

} // namespace Engine
