#pragma once

#include "engine/animation/TimelinePlayer.h"

namespace Zulmar
{

/// Plays the timeline on its object once from the start, which is the hero's entrance, and from then on loops it
/// from the idle frame. Nothing plays before SetModelAnima, or without a TimelinePlayer.
class HeroModelAnimController : public Engine::SceneComponent
{
public:
    /// Starts over, with the entrance or without it.
    void SetModelAnima(bool isIdleAnimStart = false);
    void PlayAnima();

    /// The seconds up to the idle frame, and `addTime` more.
    double GetIdleTime(double addTime) const { return everyFrameTime * NextInitialFrame + addTime; }

    /// Runs at the next frame of the first pass, not when the idle frame is reached; and only once for this component.
    void SetCallBack(Engine::Action callback) { mCallBack = std::move(callback); }

    void OnTimelineStopped(Engine::TimelinePlayer& player);

    void DeclareFields(Engine::Fields& fields) override;

    /// The frames that the timeline is divided into. Read on waking.
    int MaxFrame = 0;
    float NextInitialFrame = 0;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::TimelinePlayer> timelinePlayer;
    std::int64_t animaPlayCount = 0;
    double everyFrameTime = 0;
    Engine::Action mCallBack;
    bool mIsFristEnterCallback = true;
};

} // namespace Zulmar
