/*
 * Turns gestures into pointer events, each followed by one application step, so the scene has
 * handled an event before the next one comes. m_position carries the finger's place from Press
 * through MoveBy to Release. Tap takes two frames, and Drag two more than its moves.
 */
#include "support/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace Testing
{
namespace
{

void FeedAndStep(TouchPhase phase, Vector2 position)
{
    Input::FeedPointer(phase, position);
    Application::Current().Step(FrameTime);
}

} // namespace

Vector2 Pointer::CenterOf(Ref<SceneObject> object)
{
    // Brings the canvases up to date before the object's rectangle is read.
    CanvasSystem::Update();
    const Vector3 world = object->GetTransform().TransformPoint({object->GetRect()->LocalRect().Center(), 0});
    const Ref<Camera> camera = object->GetComponentInParent<Canvas>()->EventCamera();
    // Without an event camera the canvas's world points are already screen pixels.
    return camera ? camera->WorldToScreen(world) : world;
}

void Pointer::Press(Vector2 at)
{
    m_position = at;
    FeedAndStep(TouchPhase::Began, m_position);
}

void Pointer::MoveBy(Vector2 distance, int frames)
{
    const Vector2 from = m_position;
    for (int frame = 1; frame <= frames; ++frame)
    {
        // Reckoned from the start, so rounding does not add up: 10 pixels in 4 frames give 2.5, 5,
        // 7.5 and 10. With 0 frames nothing is sent.
        m_position = from + distance * static_cast<float>(frame) / static_cast<float>(frames);
        FeedAndStep(TouchPhase::Moved, m_position);
    }
}

void Pointer::Release()
{
    FeedAndStep(TouchPhase::Ended, m_position);
}

void Pointer::Tap(Vector2 at)
{
    Press(at);
    Release();
}

void Pointer::Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    MoveBy(to - from, frames);
    Release();
}

} // namespace Testing
