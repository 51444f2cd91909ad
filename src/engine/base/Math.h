#pragma once

// The libraries are built with vectors that start as zero. That setting also decides how glm passes and returns
// them, so a caller without it reads its answer from the wrong place: every unit that sees these headers takes it
// here, and one that included glm before without it is refused. Other code of the same program that uses glm needs it
// too; the CMake package defines it for each source of a module.
#ifndef GLM_FORCE_CTOR_INIT
#define GLM_FORCE_CTOR_INIT
#endif

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#if GLM_CONFIG_CTOR_INIT == GLM_CTOR_INIT_DISABLE
#error "glm was included before Zulmar's headers without GLM_FORCE_CTOR_INIT: include them first, or define it."
#endif

// Space: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations and matrices as identity.
namespace Engine
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// An upright rectangle; (x, y) is its bottom-left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An upright box.
struct Bounds
{
    Vector3 min;
    Vector3 max;

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    void Encapsulate(Vector3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Bounds&) const = default;
};

/// Not a number counts as 0, so the result is safe to index with.
inline float Clamp01(float value)
{
    return value > 0 ? glm::min(value, 1.0f) : 0;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Cuts off the fraction. Numbers out of range give the nearest int, and not a number gives 0.
int TruncateToInt(double value);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// The turn from one angle to the other the short way round, in -180..180.
float DeltaAngle(float from, float to);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// Each angle is in 0..360.
Vector3 ToEuler(const Quaternion& rotation);

/// Along the shortest arc; `t` is clamped to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Scales, then turns, then moves.
Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point)
{
    return matrix * Vector4(point, 1);
}

} // namespace Engine
