/*
 * Keeps a local position, rotation and scale and derives the world values by climbing the parents.
 * A setter that changes a value calls Invalidate, which marks the cached matrix stale down the
 * tree and tells running components; LocalToWorld rebuilds it at the next read. The world setters
 * convert into the parent's space and then go through the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/io/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{
namespace
{

Vector3 Unscale(Vector3 vector, Vector3 scale)
{
    // Dividing by a flattened axis would give infinity or NaN, so it answers 0 instead: (6, 4, 5)
    // over (2, 0, 1) gives (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    MoveTo(position);
    // MoveTo does not touch the anchored position, which lets UiRect::Layout use it. Here the rect
    // must be told, or its next Layout would put the object back.
    if (UiRect* const rect = Owner().m_rect)
        rect->FollowTransform();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    if (std::exchange(m_localRotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(m_localScale, scale) != scale)
        Invalidate();
}

Quaternion Transform::Rotation() const
{
    return Parent() ? Parent()->Rotation() * m_localRotation : m_localRotation;
}

Vector3 Transform::WorldScale() const
{
    return Parent() ? Parent()->WorldScale() * m_localScale : m_localScale;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const
{
    if (std::exchange(m_stale, false))
    {
        const Matrix4 local = Compose(m_localPosition, m_localRotation, m_localScale);
        m_localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    }
    return m_localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes the pose from the outside in: parents, position, rotation, scale. With an unscaled
    // parent at x = 10 and a local x of 2 at scale 2, unturned, world 16 becomes 6, then 4, then
    // 2.
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::DeclareFields(Fields& fields)
{
    fields.Add("position", m_localPosition).Add("rotation", m_localRotation).Add("scale", m_localScale);
}

const Transform* Transform::Parent() const
{
    return Owner().m_parent ? &Owner().m_parent->m_transform : nullptr;
}

void Transform::SetWorldScale(Vector3 scale)
{
    SetLocalScale(Parent() ? Unscale(scale, Parent()->WorldScale()) : scale);
}

void Transform::MoveTo(Vector3 localPosition)
{
    if (std::exchange(m_localPosition, localPosition) != localPosition)
        Invalidate();
}

void Transform::Invalidate()
{
    // Everything below is stale already, so the walk can end. Components here get no further
    // notice until this matrix is read again, directly or through a descendant.
    if (std::exchange(m_stale, true))
        return;
    for (const auto& component : Owner().Components())
        if (component->m_running)
            component->OnTransformChanged();
    for (const auto& child : Owner().Children())
        child->m_transform.Invalidate();
}

} // namespace Engine
