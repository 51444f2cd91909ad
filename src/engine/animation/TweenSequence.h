#pragma once

#include "engine/animation/Tween.h"

namespace Engine
{

/// Plays tweens, pauses and callbacks one after another.
///
///     TweenSequence::Create()
///         .Then(Tween::FollowPath(coin, {apex}, 0.6f))
///         .Wait(0.1f)
///         .Then(Tween::FollowPath(coin, {purse}, 0.2f))
///         .Alongside(Tween::Scale(coin, Vector3(0), 0.5f))
///         .Call({this, &Coin::Vanish});
///
/// Fill it with new tweens in the frame that made it. Each takes its starting value when its turn comes. When one
/// is killed or loses its target before it has ended, the whole sequence dies.
class TweenSequence final : public Tween
{
public:
    static TweenSequence& Create();

    /// `tween` starts when everything before it has ended.
    TweenSequence& Then(Tween& tween);

    /// `tween` starts together with what was added last.
    TweenSequence& Alongside(Tween& tween);

    TweenSequence& Wait(float seconds);

    /// `callback` runs when everything before it has ended.
    TweenSequence& Call(Action callback);

private:
    struct Entry
    {
        float start = 0;
        Ref<Tween> tween;
        Action callback;
        bool isCallback = false;
        bool done = false;
    };

    TweenSequence() : Tween(0) {}

    void Advance(float seconds) override;
    void Play(Entry& entry);

    std::vector<Entry> m_entries;
    float m_lastStart = 0;
};

} // namespace Engine
