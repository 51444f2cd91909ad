#pragma once

#include "engine/scene/Ray.h"
#include "engine/scene/SceneComponent.h"

#include <optional>

namespace Engine
{

/// A box in its object's own space: a volume for cameras to keep within, or a target for the pointer.
class BoxCollider final : public SceneComponent
{
public:
    /// Those that are enabled.
    static const std::vector<BoxCollider*>& All();

    /// How far along the ray it is entered. Nothing for a miss, and for a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    void DeclareFields(Fields& fields) override;

    Vector3 center;
    Vector3 size{1};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
