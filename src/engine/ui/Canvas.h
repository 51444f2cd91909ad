#pragma once

#include "engine/ui/CanvasBatch.h"
#include "engine/ui/UiElement.h"

namespace Engine
{

/// Shows the graphics on and below its object; disabled, it hides them all.
///
/// A root canvas, one with no other above it, owns its object's rectangle and pose. Without a camera it is an
/// overlay: drawn over all cameras, in a world that is the screen in pixels. With one it fills that camera's view,
/// and only that camera draws it. A CanvasScaler beside it sets its size in units, and a UiRaycaster lets the pointer
/// hit it.
///
/// A nested canvas is drawn as part of the one above, unless it overrides sorting: then it has a place of its own
/// among all canvases and renderers, and a change within it costs the rest nothing.
class Canvas : public UiElement
{
public:
    Canvas() : UiElement(Role::Canvas) {}

    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// The topmost canvas above it, or itself.
    Canvas& Root();

    /// The root's camera; empty for an overlay.
    Ref<Camera> EventCamera() { return Root().camera; }

    /// How many pixels of the screen one unit of the root covers.
    float PixelsPerUnit() { return Root().m_placement.value_or(Placement()).pixelsPerUnit; }

    void DeclareFields(Fields& fields) override;

    /// Higher orders are drawn later, and equal ones in tree order.
    int sortingOrder = 0;

    // These two count on a root canvas only.
    Ref<Camera> camera;
    float planeDistance = 100;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnHierarchyChanged() override;

private:
    friend class CanvasSystem;
    friend class Graphic;

    struct Placement
    {
        Vector2 size;
        Vector3 position;
        Quaternion rotation;
        float scale = 1;
        float pixelsPerUnit = 1;

        bool operator==(const Placement&) const = default;
    };

    Placement WantedPlacement() const;
    void FitToScreen();

    bool m_overrideSorting = false;
    std::optional<Placement> m_placement;
    CanvasBatch m_batch;
};

} // namespace Engine
