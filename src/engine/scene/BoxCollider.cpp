/*
 * Finds where a ray enters a turned box, and keeps the list of enabled colliders. OnEnabled and
 * OnDisabled put a collider on that list and take it off. Intersect turns the ray into the box's
 * axes and narrows one span of distances axis by axis.
 */
#include "engine/scene/BoxCollider.h"

#include "engine/io/Fields.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{

std::vector<BoxCollider*> s_enabledColliders;

} // namespace

ENGINE_REGISTER_TYPE(BoxCollider);

const std::vector<BoxCollider*>& BoxCollider::All()
{
    return s_enabledColliders;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const
{
    // Only turned, not scaled, so that distances stay those of the world and a flat box can be hit.
    const Quaternion back = glm::conjugate(GetTransform().Rotation());
    const Vector3 origin = back * (ray.origin - GetTransform().TransformPoint(center));
    const Vector3 direction = back * ray.direction;
    const Vector3 half = glm::abs(size * GetTransform().WorldScale()) / 2.0f;

    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        // A ray parallel to this pair of faces never crosses them: it misses if it runs outside
        // them, and otherwise leaves the span as it is.
        if (direction[axis] != 0)
        {
            // From -5 in direction 1 with a half size of 1, middle is 5 and reach is 1, so the ray
            // is between these faces from 4 to 6.
            const float middle = -origin[axis] / direction[axis];
            const float reach = half[axis] / std::abs(direction[axis]);
            enter = std::max(enter, middle - reach);
            leave = std::min(leave, middle + reach);
        }
        else if (std::abs(origin[axis]) > half[axis])
            return std::nullopt;
    }
    // The spans of the axes must overlap for a hit. A negative enter means that the ray starts
    // inside the box or beyond it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::DeclareFields(Fields& fields)
{
    fields.Add("center", center).Add("size", size);
}

void BoxCollider::OnEnabled()
{
    s_enabledColliders.push_back(this);
}

void BoxCollider::OnDisabled()
{
    std::erase(s_enabledColliders, this);
}

} // namespace Engine
