#pragma once

#include "engine/render/Renderer.h"

namespace Zulmar
{

/// Each reaches every particle system on the object and below it, inactive ones included.
class SceneObjectExtension
{
public:
    /// `layer` is the sorting order.
    static void SetParticleSystemLayerRecursively(const Engine::SceneObject& object, int layer);
    static void SetParticleSystemMasking(const Engine::SceneObject& object, Engine::SpriteMaskInteraction interaction);
};

} // namespace Zulmar
