#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

// Every picture is a function from a point to a colour. Points are in pixels from the centre, y up. A shape is its
// signed distance: negative inside.
namespace Art
{

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float Turn = 6.2831853f;

struct Picture
{
    int width;
    int height;
    std::vector<std::uint8_t> rgba; ///< The top row first.
};

Picture Paint(int width, int height, const std::function<vec4(vec2)>& colorAt);

/// The citadel at dusk, 1280 by 720. It moves as `phase` goes from 0 to 1, and ends as it began.
Picture PaintLandscape(float phase);

Picture PaintLogo();
Picture PaintPanel();
Picture PaintButton(vec3 top, vec3 bottom);
Picture PaintBarTrack();
Picture PaintBarFill();
Picture PaintShade();
Picture PaintSpinner();
Picture PaintDisc();

inline vec3 Rgb(int hex)
{
    return vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.0f;
}

/// How much of a pixel at this distance the shape covers.
inline float Cover(float distance)
{
    return glm::clamp(0.5f - distance, 0.0f, 1.0f);
}

inline float Box(vec2 p, vec2 halfSize, float radius = 0)
{
    const vec2 q = glm::abs(p) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + glm::min(glm::max(q.x, q.y), 0.0f) - radius;
}

/// `color` with opacity `alpha`, laid over `below`.
inline vec4 Over(vec4 below, vec3 color, float alpha)
{
    const float total = alpha + below.a * (1 - alpha);
    return {total > 0 ? glm::mix(vec3(below), color, alpha / total) : color, total};
}

} // namespace Art
