#pragma once

#include "engine/base/Ref.h"
#include "engine/io/Reflected.h"
#include "engine/scene/Routine.h"

#include <array>
#include <vector>

namespace Engine
{

class SceneObject;
class Transform;

/// One behaviour of a scene object, which owns it. Derive, override the notifications you need, and register the
/// class so that scenes can name it and templates can clone it. Main thread only.
///
/// The order is: OnWake once, when the object is first active; OnEnabled; OnFirstFrame once; the steps, each frame;
/// OnDisabled; OnDestroyed, if it ever woke. Stored fields are set before OnWake, and the constructor has no owner
/// yet. An error from a notification is logged with the object's path, and the frame goes on.
class SceneComponent : public Object, public Reflected
{
public:
    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const;

    /// The component's own switch.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Whether it stands between OnEnabled and OnDisabled.
    bool IsActiveAndEnabled() const { return m_running; }

    /// At the frame's end.
    void Destroy();

    /// Removes it from its object. Refs to it are empty on return; its memory goes at the frame's end.
    void DestroyNow();

    /// Runs `routine` up to its first wait, and on from there each frame. It ends with this component, and when the
    /// object is deactivated. On an inactive object nothing starts, and that is logged.
    RoutineHandle StartRoutine(Routine routine);

    /// An empty handle is fine.
    static void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Runs someone else's callback the way a notification runs: its error is logged, and the caller goes on.
    template <class F>
    void Guard(F&& work)
    {
        try
        {
            work();
        }
        catch (...)
        {
            ReportError();
        }
    }

protected:
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // These three reach enabled components in the middle of a change. They may only mark things as dirty.

    /// The pose in the world has changed since it was last read.
    virtual void OnTransformChanged() {}
    /// The object's UiRect has another size or pivot.
    virtual void OnRectChanged() {}
    /// The object, or one above it, has another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class StepList;
    friend class Transform;
    friend class TreeBuilder;
    friend class UiRect;

    enum Step
    {
        FixedStep,
        FrameStep,
        LateStep,
        StepCount
    };
    static constexpr std::int32_t NotListed = -1;
    static constexpr std::int32_t NotWanted = -2;

    // Override these as any other. They are private because each, when reached, takes the component off that
    // step's list for good: so a component pays only for the steps it has.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void WakeIfDue();
    void FollowActivity();
    void RunFirstFrame();
    void BeginDestruction();
    void ReportError() const;

    SceneObject* m_owner = nullptr;
    std::array<std::int32_t, StepCount> m_stepPlaces = {NotListed, NotListed, NotListed};
    bool m_enabled = true;
    bool m_woken = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroying = false;
    std::vector<RoutineHandle> m_routines;
};

} // namespace Engine
