/*
 * Runs one playing of an animation: its fade, its clock and the events it passes. Each step moves
 * the weight first, then the time, and appends events to the caller's list instead of calling
 * listeners. Completion freezes the time but not the weight, so a finished state can still fade
 * out.
 */
#include "engine/animation/ArmatureState.h"

#include <utility>

namespace Engine
{

ArmatureState::ArmatureState(std::shared_ptr<const ArmatureData::Animation> animation, ArmaturePlay play)
    : m_animation(std::move(animation)), m_play(std::move(play))
{
    if (m_play.playTimes < 0)
        m_play.playTimes = m_animation->playTimes;
    if (m_play.fadeInTime < 0)
        m_play.fadeInTime = m_animation->fadeInTime;
    m_fadeLeft = m_play.fadeInTime;
    m_weight = m_fadeLeft > 0 ? 0 : 1;
}

void ArmatureState::FadeOut(float seconds)
{
    // A second fade-out may shorten the one under way but never lengthen it.
    m_fadeLeft = m_replaced ? std::min(m_fadeLeft, seconds) : seconds;
    m_replaced = true;
    if (!(m_fadeLeft > 0))
        m_weight = 0;
}

void ArmatureState::Advance(float seconds, std::vector<ArmatureEvent>& events)
{
    const float goal = m_replaced ? 0 : 1;
    // Dividing by the time left keeps the fade linear: with 0.4 s left, steps of 0.1 s take the
    // weight from 0 to 0.25, then to 0.5.
    m_weight = seconds < m_fadeLeft ? Lerp(m_weight, goal, seconds / m_fadeLeft) : goal;
    m_fadeLeft -= seconds;

    if (!std::exchange(m_started, true))
        Raise(events, ArmatureEvent::Start);
    if (m_completed)
        return;

    const std::vector<ArmatureData::Cue>& cues = m_animation->events;
    // One step may span several rounds. With a duration of 1, going from 0.9 by 0.3 gives 1.2: the
    // remaining events are raised, then the new round starts at 0.2 with its first event. A play
    // count of 0 passes both tests below and never runs out.
    for (m_time += seconds;; m_time -= m_animation->duration, m_nextCue = 0)
    {
        for (; m_nextCue < cues.size() && cues[m_nextCue].time <= m_time; ++m_nextCue)
            Raise(events, ArmatureEvent::Frame, cues[m_nextCue].name);
        if (m_time < m_animation->duration)
            return;
        if (m_play.playTimes == 1)
            break;
        if (m_play.playTimes > 1)
            --m_play.playTimes;
    }
    m_time = m_animation->duration;
    m_completed = true;
    Raise(events, ArmatureEvent::Complete);
}

void ArmatureState::Raise(std::vector<ArmatureEvent>& events, std::string_view type, std::string name)
{
    if (!m_replaced)
        events.push_back({type, shared_from_this(), std::move(name)});
}

} // namespace Engine
