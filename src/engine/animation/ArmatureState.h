#pragma once

#include "engine/animation/ArmatureData.h"

namespace Engine
{

class ArmatureState;

struct ArmatureEvent
{
    static constexpr std::string_view Start = "start";       ///< In a state's first step.
    static constexpr std::string_view Frame = "frameEvent";  ///< In each round, at each of the animation's events.
    static constexpr std::string_view Complete = "complete"; ///< At the end of the last round.

    std::string_view type;
    std::shared_ptr<ArmatureState> state;
    std::string name; ///< Of a frame event.
};

/// How an Armature plays an animation.
struct ArmaturePlay
{
    float fadeInTime = -1; ///< Negative is the animation's own.
    int playTimes = -1;    ///< Likewise; 0 is without end.
    int layer = 0;
    std::string group;
};

/// One playing of an animation. Once completed it holds its last pose, until another takes its place.
class ArmatureState : public std::enable_shared_from_this<ArmatureState>
{
public:
    ArmatureState(std::shared_ptr<const ArmatureData::Animation> animation, ArmaturePlay play);

    const std::string& Name() const { return m_animation->name; }
    bool IsCompleted() const { return m_completed; }

private:
    friend class Armature;

    void FadeOut(float seconds);
    void Advance(float seconds, std::vector<ArmatureEvent>& events);
    void Raise(std::vector<ArmatureEvent>& events, std::string_view type, std::string name = {});

    std::shared_ptr<const ArmatureData::Animation> m_animation;
    ArmaturePlay m_play; // Its play count runs down.
    float m_time = 0;    // Within the round.
    float m_weight = 0;
    float m_fadeLeft = 0;
    std::size_t m_nextCue = 0;
    bool m_started = false;
    bool m_completed = false;
    bool m_replaced = false; // It fades out, and raises no more events.
};

} // namespace Engine
