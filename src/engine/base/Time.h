#pragma once

#include <cstdint>

namespace Engine
{

/// The clocks of the frame loop, in seconds. They stand still during a frame and run on across a restart.
/// Main thread only.
class Time
{
public:
    /// The most that one frame adds to game time, so that a hitch does not make the game jump.
    static constexpr float MaxDeltaTime = 1.0f / 3;

    /// The game time from one fixed step to the next.
    static constexpr float FixedDeltaTime = 0.02f;

    /// How fast game time runs; 0 stops it.
    static float timeScale;

    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// Game time at the start of this frame.
    static float GameTime();

    /// Real time from the first frame to the start of this one.
    static float UnscaledTime();

    static std::int64_t FrameCount();

    /// For the frame loop: begins a frame that comes `realSeconds` after the last one.
    static void BeginFrame(float realSeconds);

    /// For the frame loop: whether game time has moved far enough for another fixed step, which it then counts.
    static bool TakeFixedStep();

    /// For the frame loop: back to before the first frame.
    static void Reset();
};

} // namespace Engine
