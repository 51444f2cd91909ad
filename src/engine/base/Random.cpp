/*
 * Draws all numbers from one shared Mersenne Twister, which is seeded from the system's random
 * device on first use and restarted by Seed.
 */
#include "engine/base/Random.h"

#include <numbers>
#include <random>

namespace Engine
{
namespace
{

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

} // namespace

void Random::Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

float Random::Value()
{
    return std::uniform_real_distribution<float>()(Generator());
}

float Random::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

int Random::Range(int min, int max)
{
    // The distribution includes both ends, hence `max - 1`: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

Vector2 Random::InsideUnitCircle()
{
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    // Without the root, points would crowd the centre.
    return std::sqrt(Value()) * Vector2(std::cos(angle), std::sin(angle));
}

} // namespace Engine
