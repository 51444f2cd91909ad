#pragma once

#include "engine/scene/SceneObject.h"

namespace Testing
{

/// A person's finger, or the mouse where the device is no phone. It feeds the real input and steps the running
/// application one frame for each thing it does, so the scene needs a UiEventRouter. Points are screen pixels.
class Pointer
{
public:
    /// Where the middle of this UI object shows.
    static Engine::Vector2 CenterOf(Engine::Ref<Engine::SceneObject> object);

    void Press(Engine::Vector2 at);
    void Press(Engine::Ref<Engine::SceneObject> object) { Press(CenterOf(object)); }

    /// In `frames` equal steps.
    void MoveBy(Engine::Vector2 distance, int frames = 1);
    void Release();

    /// Hits whatever lies on top there, which need not be `object`.
    void Tap(Engine::Ref<Engine::SceneObject> object) { Tap(CenterOf(object)); }
    void Tap(Engine::Vector2 at);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 5);

private:
    Engine::Vector2 m_position;
};

} // namespace Testing
