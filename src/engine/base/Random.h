#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine
{

/// The engine's random numbers: for looks and play, never for secrets. Main thread only.
class Random
{
public:
    /// Makes the numbers that follow repeatable.
    static void Seed(std::uint32_t seed);

    /// From 0 to 1.
    static float Value();
    static float Range(float min, float max);

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    static int Range(int min, int max);

    static Vector2 InsideUnitCircle();
};

} // namespace Engine
