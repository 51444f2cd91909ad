/*
 * Holds the clocks that the frame loop drives. BeginFrame advances them once a frame, and
 * TakeFixedStep is then called until it returns false, so that fixed steps catch up with game
 * time.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace Engine
{
namespace
{

// The sums are doubles: a float would stop counting small steps after some hours.
struct Clocks
{
    float delta = 0;
    float unscaledDelta = 0;
    double game = 0;
    double unscaled = 0;
    double fixed = 0;
    std::int64_t frame = 0;
} s_clocks;

} // namespace

float Time::timeScale = 1;

float Time::DeltaTime()
{
    return s_clocks.delta;
}

float Time::UnscaledDeltaTime()
{
    return s_clocks.unscaledDelta;
}

float Time::GameTime()
{
    return static_cast<float>(s_clocks.game);
}

float Time::UnscaledTime()
{
    return static_cast<float>(s_clocks.unscaled);
}

std::int64_t Time::FrameCount()
{
    return s_clocks.frame;
}

void Time::BeginFrame(float realSeconds)
{
    s_clocks.unscaledDelta = realSeconds;
    // A frame of 0.5 s adds only a third of a second at scale 1. A negative scale counts as 0.
    s_clocks.delta = std::min(realSeconds, MaxDeltaTime) * std::max(0.0f, timeScale);
    s_clocks.unscaled += realSeconds;
    s_clocks.game += s_clocks.delta;
    ++s_clocks.frame;
}

bool Time::TakeFixedStep()
{
    // With game time at 0.05, steps reach 0.02 and 0.04; the next would pass it and has to wait.
    if (s_clocks.fixed + FixedDeltaTime > s_clocks.game)
        return false;
    s_clocks.fixed += FixedDeltaTime;
    return true;
}

void Time::Reset()
{
    s_clocks = {};
    timeScale = 1;
}

} // namespace Engine
