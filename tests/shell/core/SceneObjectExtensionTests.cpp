/*
 * Applies a sorting order and a mask setting to an effect's object tree and checks which renderers
 * took them: particle systems at any depth tried here, active or not, but not a sprite.
 */
#include "engine/render/ParticleSystem.h"
#include "shell/core/SceneObjectExtension.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zulmar;

using ParticleSettings = Testing::EngineTest;

TEST_F(ParticleSettings, ReachInactiveSystemsAndNoOtherRenderers)
{
    const auto effect = Make(R"({"name": "Effect", "components": [{"type": "ParticleSystem"}], "children": [
        {"name": "Hidden", "active": false, "components": [{"type": "ParticleSystem"}]},
        {"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]})");

    SceneObjectExtension::SetParticleSystemLayerRecursively(*effect, 42);
    SceneObjectExtension::SetParticleSystemMasking(*effect, SpriteMaskInteraction::OutsideMask);

    // The empty path stands for the effect itself, so the root is checked along with its children.
    for (const char* path : {"", "Hidden", "Sprite"})
    {
        const Ref<Renderer> renderer = effect->Find(path)->GetComponent<Renderer>();
        const bool reached = std::string_view(path) != "Sprite";
        EXPECT_EQ(renderer->sortingOrder, reached ? 42 : 0) << path;
        EXPECT_EQ(renderer->maskInteraction == SpriteMaskInteraction::OutsideMask, reached) << path;
    }
}
