#include "engine/cameras/Confiner.h"

#include "engine/io/Fields.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{

ENGINE_REGISTER_TYPE(Confiner);

Vector3 Confiner::CorrectionFor(Vector3 position) const
{
    if (!volume)
        return {};
    const Transform& box = volume->GetTransform();
    const Quaternion rotation = box.Rotation();
    const Vector3 local = glm::conjugate(rotation) * (position - box.TransformPoint(volume->center));
    const Vector3 half = glm::abs(volume->size * box.WorldScale()) / 2.0f;
    const Vector3 correction = glm::clamp(local, -half, half) - local;

    // A corrected position must count as inside, though rounding may have left it a hair outside.
    const float slack = 1e-5f * (1 + glm::length(position) + glm::length(half));
    return glm::length(correction) > slack ? rotation * correction : Vector3();
}

void Confiner::DeclareFields(Fields& fields)
{
    fields.Add("volume", volume);
}

} // namespace Engine
