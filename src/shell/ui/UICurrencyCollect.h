#pragma once

#include "engine/scene/Transform.h"

namespace Zulmar
{

/// One coin of a reward. It flies to a random point above its start, rests, flies on to a target while it fades, and
/// destroys its object.
class UICurrencyCollect : public Engine::SceneComponent
{
public:
    /// Scales both legs; 1 gives the defaults. The rest and the fade keep their lengths.
    void SetFlyParam(float mTime);

    /// Starts the flight to where `target` is now. A coin without a canvas group is given one.
    void InitAnimation(const Engine::Transform& target);

    void DeclareFields(Engine::Fields& fields) override;

    /// The seconds of the two legs.
    float t1 = 0.6f;
    float t2 = 0.2f;
    /// For the hot-update module: the flight does not read it.
    Engine::Ref<Engine::Transform> targetPos;
};

} // namespace Zulmar
