/*
 * Applies one renderer setting to a whole tree of particle systems.
 */
#include "shell/core/SceneObjectExtension.h"

#include "engine/render/ParticleSystem.h"

using namespace Engine;

namespace Zulmar
{

void SceneObjectExtension::SetParticleSystemLayerRecursively(const SceneObject& object, int layer)
{
    // Every system gets the same order, so differences between them are lost: orders 1 and 3 both
    // become 5 when layer is 5.
    for (const Ref<ParticleSystem>& system : object.GetComponentsInChildren<ParticleSystem>(true))
        system->GetRenderer()->sortingOrder = layer;
}

void SceneObjectExtension::SetParticleSystemMasking(const SceneObject& object, SpriteMaskInteraction interaction)
{
    for (const Ref<ParticleSystem>& system : object.GetComponentsInChildren<ParticleSystem>(true))
        system->GetRenderer()->maskInteraction = interaction;
}

} // namespace Zulmar
