#pragma once

#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace Testing
{

/// Starts with an event router and an overlay canvas that takes the pointer. One unit of it is one pixel.
class UiTest : public EngineTest
{
protected:
    UiTest();

    /// A UI object that covers `area`, measured from the bottom left of its parent; by default that is the canvas.
    Engine::Ref<Engine::SceneObject> Place(std::string name, const Engine::Rect& area,
                                           Engine::Ref<Engine::SceneObject> parent = nullptr) const;

    /// The same with a plain image, so that it is seen and can be hit.
    Engine::Ref<Engine::SceneObject> Panel(std::string name, const Engine::Rect& area,
                                           Engine::Ref<Engine::SceneObject> parent = nullptr) const;

    /// The name of what lies on top at a screen point; empty when nothing does.
    static std::string HitAt(Engine::Vector2 screenPoint);

    Engine::Ref<Engine::SceneObject> canvas;
    Pointer pointer;
};

} // namespace Testing
