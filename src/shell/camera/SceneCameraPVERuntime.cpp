/*
 * Drives the free camera from touches or from a glide. Update runs the effect first, and then, if
 * the camera is enabled and present, either the glide or FollowTouches, which sorts the free
 * fingers into a drag or a pinch. Both compare the fingers with those stored last time and end in
 * Pan or Zoom. Call SetCamera before Init, which records the pose of the current transform and
 * sets the camera's lens.
 */
#include "shell/camera/SceneCameraPVERuntime.h"

#include "engine/base/Time.h"
#include "engine/ui/UiEventRouter.h"

#include <glm/gtc/quaternion.hpp>

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr float LeastFingerStep = 0.1f; // In pixels, like the next.
constexpr float MostPinchStep = 100;
constexpr float PanUnitsPerPixel = 0.01f;
constexpr float PanUpwardWeight = 1.5f;
constexpr float ZoomDegreesPerPixel = 0.05f;
constexpr float GlideRate = 7;
constexpr float GlideSnapDistance = 0.1f;

bool IsOverTarget(const Touch& touch)
{
    // Without a current router no finger counts as over a target.
    return UiEventRouter::Current() && UiEventRouter::TopmostAt(touch.rawPosition).object;
}

} // namespace

void SceneCameraPVERuntime::SetCamera(Ref<VirtualCamera> camera)
{
    m_camera = camera;
    // An empty camera leaves the last transform in place, so transform() still answers with it.
    if (camera)
        m_transform = &camera->GetTransform();
}

void SceneCameraPVERuntime::Init(float fieldOfView, float minFov, float maxFov)
{
    // A field of view of 55 with a range of 22 to 50 makes the range 22 to 55, so the first pinch
    // does not make the view jump to 50.
    FOVMin = std::min(fieldOfView, minFov);
    FOVMax = std::max(fieldOfView, maxFov);
    SetFOV(fieldOfView);
    m_gliding = false; // One that is left over would lead to the last battle's pose.
    if (!m_transform)
        return;
    OriginalPosition = m_transform->Position();
    OriginalRotation = m_transform->Rotation();
}

void SceneCameraPVERuntime::SetFOV(float fov)
{
    FOVCur = fov;
    if (m_camera)
        m_camera->lens.fieldOfView = fov;
}

void SceneCameraPVERuntime::ResetDefaultLocationAndRotation()
{
    TargetPosition = OriginalPosition;
    TargetRotation = OriginalRotation;
    m_gliding = true;
}

void SceneCameraPVERuntime::PlaySceneCameraEffect(std::shared_ptr<SceneCameraEffect> effect)
{
    m_effect.Play(std::move(effect), m_camera);
}

void SceneCameraPVERuntime::Update(float deltaTime)
{
    m_effect.Update(m_camera, deltaTime);
    if (!m_enabled || !m_camera)
        return;
    if (m_gliding)
        Glide();
    else if (IsAllowMove)
        FollowTouches();
}

void SceneCameraPVERuntime::FollowTouches()
{
    const Touch* first = nullptr;
    for (const Touch& touch : Input::Touches())
    {
        if (IsOverTarget(touch))
            continue;
        // The first two free fingers make the pinch, and further ones are ignored.
        if (first)
            return FollowPinch(*first, touch);
        first = &touch;
    }
    if (first)
        FollowDrag(*first);
    else
        m_moveTouch = m_zoomTouch1 = m_zoomTouch2 = NoTouch;
}

void SceneCameraPVERuntime::FollowDrag(const Touch& touch)
{
    // Finger ids are used again: a new press must not pan by its distance from the last one.
    const bool continues = touch.fingerId == m_moveTouch.fingerId && touch.phase != TouchPhase::Began;
    const Vector2 step = touch.position - m_moveTouch.position;
    if (continues && glm::length(step) > LeastFingerStep)
        Pan(step);
    // Stored even when the step was too small to pan, so small steps are dropped and do not add
    // up.
    m_moveTouch = touch;
    m_zoomTouch1 = m_zoomTouch2 = NoTouch;
}

void SceneCameraPVERuntime::FollowPinch(const Touch& first, const Touch& second)
{
    const bool continues = first.fingerId == m_zoomTouch1.fingerId && second.fingerId == m_zoomTouch2.fingerId &&
                           first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved;
    // This means something only if `continues` holds, as the stored touches may still be NoTouch.
    const float spread =
        glm::distance(first.position, second.position) - glm::distance(m_zoomTouch1.position, m_zoomTouch2.position);
    if (continues && std::abs(spread) > LeastFingerStep && std::abs(spread) <= MostPinchStep)
        Zoom(spread);
    // When one finger of a pinch lifts, the other starts a new drag and does not pan by the way it
    // went meanwhile.
    m_moveTouch = NoTouch;
    m_zoomTouch1 = first;
    m_zoomTouch2 = second;
}

void SceneCameraPVERuntime::Pan(Vector2 pixels)
{
    // The minus signs move the camera against the finger, so the scene goes along with it. A drag
    // of 100 pixels to the right moves a level camera 1 unit to its left. The y part is dropped
    // below to keep the height.
    const Vector3 move = -m_transform->Right() * pixels.x - m_transform->Up() * pixels.y * PanUpwardWeight;
    m_transform->SetPosition(m_transform->Position() + Vector3(move.x, 0, move.z) * PanUnitsPerPixel);

    // The confiner only corrects the view. Left outside, the camera would have to be dragged all the way back.
    if (const Viewpoint& state = m_camera->State(); state.correction != Vector3())
        m_transform->SetPosition(state.FinalPosition());
}

void SceneCameraPVERuntime::Zoom(float pixels)
{
    // Fingers that move apart by 100 pixels narrow the view by 5 degrees, which zooms in.
    const float fov = m_camera->lens.fieldOfView - ZoomDegreesPerPixel * pixels;
    SetFOV(fov >= FOVMax ? FOVMax : std::max(fov, FOVMin));
}

void SceneCameraPVERuntime::Glide()
{
    // At 60 frames a second each frame covers about 0.12 of the way that is left, so the glide
    // slows down towards its end. The clamp keeps a frame longer than a seventh of a second from
    // overshooting.
    const float share = Clamp01(Time::DeltaTime() * GlideRate);
    const Vector3 position = Lerp(m_transform->Position(), TargetPosition, share);
    const Quaternion from = m_transform->Rotation();
    // A quaternion and its negative are the same rotation. Taking the one nearer to `from` makes
    // the blend turn the short way.
    const Quaternion to = glm::dot(from, TargetRotation) < 0 ? -TargetRotation : TargetRotation;

    // Such an approach never quite arrives, so within 0.1 of the target it snaps. Only the
    // distance counts: a turn that is left over is made in that same frame.
    m_gliding = glm::distance(position, TargetPosition) >= GlideSnapDistance;
    m_transform->SetPosition(m_gliding ? position : TargetPosition);
    m_transform->SetRotation(m_gliding ? glm::normalize(from * (1 - share) + to * share) : TargetRotation);
}

} // namespace Zulmar
