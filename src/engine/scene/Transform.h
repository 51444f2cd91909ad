#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// An object's pose. Every object has exactly one; the hierarchy itself is SceneObject's. "Local" is relative to
/// the parent, all else is in the world.
class Transform final : public SceneComponent
{
public:
    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vector3 LocalScale() const { return m_localScale; }

    /// A UiRect on the object follows with its anchored position.
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }

    /// The product of all scales up to the root; exact unless a turned object lies below an unevenly scaled one.
    Vector3 WorldScale() const;

    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    /// Cached until the pose changes.
    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }

    /// An axis whose scale is 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    void DeclareFields(Fields& fields) override;

private:
    friend class SceneObject;
    friend class UiRect;

    const Transform* Parent() const;
    void SetWorldScale(Vector3 scale);
    void MoveTo(Vector3 localPosition);
    void Invalidate();

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1};
    mutable Matrix4 m_localToWorld;
    mutable bool m_stale = true; // When set, it is set on everything below too.
};

} // namespace Engine
