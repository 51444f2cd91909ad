#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine
{

/// The one world of scene objects, and its share of a frame. The Application calls the steps, in this order.
/// Main thread only.
class Scene
{
public:
    static const SceneObject::List& Roots();

    /// The first active object with this name at any depth; "A/B" is the child B of such an object A.
    static Ref<SceneObject> Find(std::string_view path);

    static void RunFixedStep();
    static void RunFirstFrames();
    static void RunFrame();
    static void RunRoutines();
    static void RunLateFrame();

    /// Destroys what was marked for it and frees what is dead. Never from inside a notification.
    static void EndFrame();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    /// Destroys and frees everything, first root first. Never from inside a notification.
    static void Clear();

private:
    template <class Notify>
    static void NotifyAll(Notify notify);
};

} // namespace Engine
