/*
 * Draws the cover as four sides round the target's bounds and lets the pointer pass inside the
 * target. Refresh measures the bounds and asks for a new mesh when they change; PopulateMesh then
 * draws from the stored value. Bounds equal to the default mean no hole, and the plain graphic is
 * drawn.
 */
#include "shell/ui/HollowOutMask.h"

#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectUtility.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

ENGINE_REGISTER_TYPE(HollowOutMask);

void HollowOutMask::SetTarget(Ref<UiRect> target)
{
    _target = target;
    Refresh();
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPos, Ref<Camera> eventCamera)
{
    return !_target || !RectUtility::ContainsScreenPoint(*_target, screenPos, eventCamera);
}

void HollowOutMask::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("_target", _target);
}

void HollowOutMask::PopulateMesh(MeshBuilder& mesh)
{
    if (m_targetBounds == Bounds())
    {
        Graphic::PopulateMesh(mesh);
        return;
    }
    for (const Rect& box : {GetRect().LocalRect(), Rect::FromMinMax(m_targetBounds.min, m_targetBounds.max)})
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)})
            mesh.AddVertex({box.Min() + box.Size() * corner, 0}, GetColor());
    // Corners run from the top left by way of the top right, 0 to 3 outside and 4 to 7 inside.
    // Side 0 gives the triangles (4, 0, 1) and (4, 1, 5).
    for (int side = 0; side < 4; ++side)
    {
        const int next = (side + 1) % 4;
        mesh.AddTriangle(side + 4, side, next);
        mesh.AddTriangle(side + 4, next, next + 4);
    }
}

void HollowOutMask::Refresh()
{
    const Bounds bounds = _target ? RectUtility::RelativeBounds(GetTransform(), *_target) : Bounds();
    if (std::exchange(m_targetBounds, bounds) != bounds || !_target)
        MarkVerticesDirty();
}

} // namespace Zulmar::Hotfix
