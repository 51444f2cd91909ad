/*
 * Fits a root canvas to the screen or to its camera's view. WantedPlacement works out size, pose
 * and scale, and FitToScreen applies them only when they differ from the last ones, kept in
 * m_placement. CanvasSystem repeats the fit before each drawing and raycast, so a changed screen
 * or camera needs no notice.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Device.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Canvas);

void Canvas::SetOverrideSorting(bool overrides)
{
    m_overrideSorting = overrides;
    CanvasSystem::MarkTreeDirty();
}

Canvas& Canvas::Root()
{
    const Ref<Canvas> above = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::DeclareFields(Fields& fields)
{
    fields.Add("sortingOrder", sortingOrder).Add("overrideSorting", m_overrideSorting);
    fields.Add("camera", camera).Add("planeDistance", planeDistance);
}

void Canvas::OnWake()
{
    // Any other may be a form that was just made and is about to be given its parent.
    if ((camera || Owner().FindComponent<CanvasScaler>()) && &Root() == this)
        FitToScreen();
}

void Canvas::OnFirstFrame()
{
    if (&Root() == this)
        FitToScreen();
}

void Canvas::OnHierarchyChanged()
{
    UiElement::OnHierarchyChanged();
    // Makes the next fit set everything again, even if the wanted values are the same, as the
    // object may now hang from another parent.
    m_placement.reset();
}

Canvas::Placement Canvas::WantedPlacement() const
{
    const Vector2 screen(Device::Current().screenWidth, Device::Current().screenHeight);
    const Vector2 pixels = camera ? glm::max(camera->PixelRect().Size(), 1.0f) : screen;
    const CanvasScaler* const scaler = Owner().FindComponent<CanvasScaler>();
    const float pixelsPerUnit = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : 1;
    const Vector2 size = pixels / pixelsPerUnit;
    // On a 1920 by 1080 screen at 2 pixels per unit this gives a size of 960 by 540, centred at
    // (960, 540) and scaled by 2.
    if (!camera)
        return {size, {screen / 2.0f, 0}, {}, pixelsPerUnit, pixelsPerUnit};
    // The scale shares the height seen at planeDistance among the canvas's units: 10 over 1000
    // units gives 0.01.
    return {size, camera->ViewportToWorld({0.5f, 0.5f, planeDistance}), camera->GetTransform().Rotation(),
            camera->ViewSizeAt(planeDistance).y / size.y, pixelsPerUnit};
}

void Canvas::FitToScreen()
{
    const Placement placement = WantedPlacement();
    if (m_placement == placement)
        return;
    // Compared before m_placement changes, because PixelsPerUnit reads it.
    const bool rescaled = PixelsPerUnit() != placement.pixelsPerUnit;
    m_placement = placement;
    GetRect().SetPivot(Vector2(0.5f));
    GetRect().SetSize(placement.size);
    GetTransform().SetPosition(placement.position);
    GetTransform().SetRotation(placement.rotation);
    GetTransform().SetLocalScale(Vector3(placement.scale));
    if (rescaled)
        for (const Ref<Text>& label : Owner().GetComponentsInChildren<Text>())
            label->MarkVerticesDirtyLater();
}

} // namespace Engine
