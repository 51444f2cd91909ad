/*
 * Conversions and vector helpers that settle the awkward inputs: numbers that do not fit, vectors
 * without length, and angles at the wrap.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{
namespace
{

float WrapDegrees(float radians)
{
    const float degrees = glm::degrees(radians);
    // Tiny negative rounding noise becomes 0 instead of nearly 360, while -90 becomes 270.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

int TruncateToInt(double value)
{
    // Casting an out-of-range or NaN double to int is undefined, so both are dealt with first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3();
}

float DeltaAngle(float from, float to)
{
    // glm's mod is never negative for a positive divisor: 350 to 10 gives 20, and 10 to 350 gives
    // 340, then -20.
    const float turn = glm::mod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn;
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis. Near zero, its x and z no longer tell a yaw.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (level < 1e-4f)
        return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale before the turn.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine
