/*
 * Casts a ray through the screen point for each camera whose object has an active SceneRaycaster
 * and whose pixel rectangle holds the point, and gathers the box colliders it meets on layers that
 * camera sees.
 */
#include "engine/ui/SceneRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/RectUtility.h"

#include <map>

namespace Engine
{

ENGINE_REGISTER_TYPE(SceneRaycaster);

std::vector<RaycastHit> SceneRaycaster::RaycastAll(Vector2 screenPoint)
{
    // The depth is negated so that depth 2, as -2, sorts before depth 1. A multimap keeps hits
    // whose keys are equal.
    std::multimap<std::pair<float, float>, RaycastHit> sorted;
    for (Camera* const camera : Camera::All())
    {
        const SceneRaycaster* const raycaster = camera->Owner().FindComponent<SceneRaycaster>();
        if (!raycaster || !raycaster->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint))
            continue;
        const Ray ray = RectUtility::ScreenRay(screenPoint, camera);
        for (const BoxCollider* const collider : BoxCollider::All())
            if (const auto distance = collider->Intersect(ray); distance && camera->Sees(collider->Owner().layer))
                sorted.insert({{-camera->depth, *distance}, {&collider->Owner(), camera}});
    }
    std::vector<RaycastHit> hits;
    hits.reserve(sorted.size());
    for (const auto& [order, hit] : sorted)
        hits.push_back(hit);
    return hits;
}

} // namespace Engine
