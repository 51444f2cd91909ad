/*
 * Lays tweens, pauses and callbacks out on one time line and plays them by its own clock. The
 * building calls give each entry a start time and extend the total length. Each step then visits
 * the unfinished entries in the order they were added, moving the tweens directly.
 */
#include "engine/animation/TweenSequence.h"

#include "engine/base/Error.h"

namespace Engine
{

TweenSequence& TweenSequence::Create()
{
    std::unique_ptr<TweenSequence> made(new TweenSequence);
    TweenSequence& sequence = *made;
    Keep(std::move(made));
    return sequence;
}

TweenSequence& TweenSequence::Then(Tween& tween)
{
    m_lastStart = m_seconds;
    return Alongside(tween);
}

TweenSequence& TweenSequence::Alongside(Tween& tween)
{
    // Start gives every plain tween this function, and a sequence has none.
    if (!tween.m_begin)
        throw Error("A sequence cannot hold another sequence.");
    tween.m_sequence = this;
    m_entries.push_back({.start = m_lastStart, .tween = &tween});
    // The longer one decides the end: 0.2 s and 0.5 s that both start at 0.7 end at 1.2.
    m_seconds = glm::max(m_seconds, m_lastStart + tween.m_seconds);
    return *this;
}

TweenSequence& TweenSequence::Wait(float seconds)
{
    m_lastStart = m_seconds;
    m_seconds += seconds > 0 ? seconds : 0;
    return *this;
}

TweenSequence& TweenSequence::Call(Action callback)
{
    m_lastStart = m_seconds;
    m_entries.push_back({.start = m_lastStart, .callback = std::move(callback), .isCallback = true});
    return *this;
}

void TweenSequence::Advance(float seconds)
{
    m_elapsed += seconds;
    for (std::size_t i = 0; i < m_entries.size() && IsAlive(); ++i)
        if (!m_entries[i].done)
            Play(m_entries[i]);
    // The entries are played first, so a callback at the very end still runs.
    if (m_elapsed >= m_seconds)
        Kill();
}

void TweenSequence::Play(Entry& entry)
{
    Tween* const tween = entry.tween.Get();
    // Finished entries no longer get here, so a tween that is gone must have died early.
    if (!entry.isCallback && (!tween || tween->HasLostTarget()))
        return Kill();
    if (m_elapsed < entry.start)
        return;
    if (entry.isCallback)
    {
        entry.done = true;
        return entry.callback();
    }

    // The end is summed as the next start was, so that rounding cannot let the two overlap.
    const float elapsed = m_elapsed >= entry.start + tween->m_seconds ? tween->m_seconds : m_elapsed - entry.start;
    entry.done = elapsed >= tween->m_seconds;
    tween->MoveTo(elapsed);
}

} // namespace Engine
