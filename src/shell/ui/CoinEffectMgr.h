#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/ObjectTemplate.h"

namespace Zulmar
{

/// A burst of reward coins that fly to a target. On a UI object they start from it. On an object of the world they
/// start where the main camera shows it, under "UI Form Instances/Top", and replace those of an earlier such burst.
class CoinEffectMgr : public Engine::SceneComponent
{
public:
    /// Makes no coin without `Coin` or `targetPos`, but still clears the coins of an earlier burst in the world.
    void StartEffect();

    /// Measured from the middle of `canvasRect`, which stands for the camera's whole view.
    static Engine::Vector2 WorldToUIPosition(const Engine::UiRect& canvasRect, const Engine::Camera& camera,
                                             Engine::Vector3 worldPosition);

    void DeclareFields(Engine::Fields& fields) override;

    std::shared_ptr<Engine::ObjectTemplate> Coin;
    int num = 0;
    Engine::Ref<Engine::Transform> targetPos;
    float time = 1; ///< Scales the flight.

private:
    /// Empty when there is nowhere to show it.
    Engine::Ref<Engine::SceneObject> PrepareHolder() const;
};

} // namespace Zulmar
