/*
 * Computes an evening scene with a castle, point by point. Landscape paints from back to front:
 * sky, two far ranges, the citadel, the crag under it, two rows of firs, embers, and last a
 * darkening towards the corners. Each layer is mixed over the colour so far, so the order of calls
 * decides what hides what. Within a shape, min joins parts and max intersects them. Terms that
 * depend on `phase` repeat after 1, which lets a clip loop without a jump.
 */
#include "Paint.h"

#include <glm/gtc/noise.hpp>

#include <array>

namespace Art
{
namespace
{

using glm::mix;
using glm::smoothstep;

const vec2 s_sun(150, -20);
const vec2 s_citadel(330, -95);

// Each octave doubles the detail and halves the strength. Four add up to at most about 1.875, so
// halving the sum keeps it within -1 to 1. The shift by scale * 7 stops the octaves from lining up
// at the origin.
float Fractal(vec2 p, int octaves)
{
    float sum = 0;
    for (float scale = 1; octaves-- > 0; scale *= 2)
        sum += glm::simplex(p * scale + scale * 7) / scale;
    return sum / 2;
}

/// Streaks that sway sideways.
float Haze(vec2 p, float phase)
{
    // Dividing x by 520 but y by 75 stretches the noise sideways into streaks.
    return Fractal({(p.x + 14 * std::sin(Turn * phase + p.y / 70)) / 520, p.y / 75}, 4);
}

vec3 Sky(vec2 p, float phase)
{
    vec3 color = mix(Rgb(0xf5a45d), Rgb(0xa14a6b), smoothstep(-70.0f, 130.0f, p.y));
    color = mix(color, Rgb(0x171c45), smoothstep(10.0f, 380.0f, p.y));
    const float toSun = glm::distance(p, s_sun);
    color += Rgb(0xffb060) * 0.55f * std::exp(-toSun / 190);
    // The edges run downwards: the result is 1 within 61 pixels of the sun and 0 beyond 66.
    color = mix(color, Rgb(0xfff3cf), smoothstep(66.0f, 61.0f, toSun));
    const vec3 cloud = mix(Rgb(0xffc48a), Rgb(0x4a3263), smoothstep(60.0f, 520.0f, toSun));
    return mix(color, cloud, 0.6f * smoothstep(0.05f, 0.55f, Haze(p, phase)));
}

struct Tower
{
    float x;
    float halfWidth;
    float height;
    float roof; ///< Its height; 0 gives battlements.
};

// Positions are relative to s_citadel.
constexpr std::array<Tower, 9> Towers = {{{0, 135, 42, 0},
                                          {8, 62, 96, 0},
                                          {-132, 17, 82, 0},
                                          {134, 16, 74, 0},
                                          {-84, 13, 104, 46},
                                          {90, 14, 116, 50},
                                          {-36, 15, 152, 56},
                                          {48, 11, 142, 44},
                                          {6, 21, 196, 76}}};

float TowerShape(vec2 p, const Tower& tower, float phase)
{
    const vec2 q(p.x - tower.x, p.y - tower.height);
    // The first box is the shaft, reaching 400 down from the top. The second is a ledge, 8 high
    // and 3 wider on both sides.
    const float walls =
        std::min(Box(q + vec2(0, 200), {tower.halfWidth, 200}), Box(q + vec2(0, 4), {tower.halfWidth + 3, 4}));
    // The mod term is the distance to the nearest multiple of 11, which gives teeth 6 wide with
    // gaps of 5.
    if (tower.roof == 0)
        return std::min(walls,
                        std::max(Box(q, {tower.halfWidth + 3, 7}), std::abs(glm::mod(q.x + 5.5f, 11.0f) - 5.5f) - 3));

    // A triangle: half as wide as the tower plus 6 at its foot, narrowing to nothing at
    // tower.roof.
    const float roof = std::max(-q.y, std::abs(q.x) - (tower.halfWidth + 6) * (1 - q.y / tower.roof));
    const float pole = Box(q - vec2(0, tower.roof + 6), {0.7f, 14});
    // The wave grows with q.x, so the banner stays fixed at the pole. It tapers to a point 5.5 /
    // 0.2 = 27.5 pixels out.
    const float wave = q.x * 0.13f * std::sin(q.x / 4 - 4 * Turn * phase + tower.x);
    const float banner = std::max(-q.x, std::abs(q.y - tower.roof - 14 - wave) - 5.5f + q.x * 0.2f);
    return std::min({walls, roof, pole, banner});
}

vec3 AddCitadel(vec3 color, vec2 p, float phase)
{
    for (const Tower& tower : Towers)
        color = mix(color, mix(Rgb(0x38254d), Rgb(0x201a3d), smoothstep(0.0f, 200.0f, p.y)),
                    Cover(TowerShape(p, tower, phase)));
    for (const Tower& tower : Towers)
        for (float y = tower.height - 24; y > 40 && tower.halfWidth < 30; y -= 44)
        {
            const float window = Box(p - vec2(tower.x, y), {2.5f, 6}, 2.5f);
            const float flicker = 0.85f + 0.15f * std::sin(3 * Turn * phase + tower.x + y);
            color += Rgb(0xffa640) * flicker * (0.75f * Cover(window) + 0.25f * std::exp(-std::max(window, 0.0f) / 6));
        }
    // The gate is rounded at both ends. The crag, painted later with its skyline near this y,
    // hides the lower half and leaves an arch.
    return mix(color, Rgb(0xf29a45), Cover(Box(p - vec2(6, 0), {11, 26}, 11)));
}

/// A range of hills whose skyline is at `top` above `p`, with mist at its foot.
vec3 AddRange(vec3 color, vec2 p, float top, vec3 rock, vec3 mist, float haze)
{
    const float depth = top - p.y;
    // Depth is measured straight down. On a slope of 45 degrees the distance to the skyline is
    // about 0.7 of that.
    return mix(color, mix(rock, mist, smoothstep(0.0f, 170.0f, depth + 50 * haze)), Cover(-depth * 0.7f));
}

float Peaks(float x, float width, float seed)
{
    // Folding the noise with abs makes sharp ridges where it crosses zero. The seed picks another
    // row of noise, so the ranges differ.
    return 0.55f - std::abs(glm::simplex(vec2(x / width, seed))) + 0.3f * Fractal({x * 3 / width, seed}, 4);
}

/// The height of a row of firs.
float Firs(float x, float spacing)
{
    const float place = x / spacing;
    // floor keeps the size the same across one tree.
    const float size = 2.2f + glm::simplex(vec2(std::floor(place) * 3.1f, spacing));
    const float slope = 1 - std::abs(2 * glm::fract(place) - 1);
    return spacing * size * 0.6f * (slope + 0.08f * std::sin(slope * 28));
}

vec3 AddEmbers(vec3 color, vec2 p, float phase)
{
    for (int i = 0; i < 36; ++i)
    {
        // An ember starts again when its age wraps from 1 to 0. The half sine below is zero at
        // both ends, so the jump is not seen.
        const float age = glm::fract(phase + i * 0.618f);
        const vec2 start(1280 * glm::fract(i * 0.755f) - 640, 260 * glm::fract(i * 0.57f) - 340);
        const float distance = glm::distance(p, start + vec2(50 * age + 8 * std::sin(9 * age + i), 110 * age));
        if (distance < 16)
            color += Rgb(0xffa040) * std::sin(age * Turn / 2) * std::exp(-distance / 2.2f) * 1.6f;
    }
    return color;
}

vec4 Landscape(vec2 p, float phase)
{
    const float haze = Haze(p * 1.4f + 300.0f, phase);
    const float fromSun = std::abs(p.x - s_sun.x);
    vec3 color = Sky(p, phase);
    color = AddRange(color, p, -62 + fromSun * 0.1f + 55 * Peaks(p.x, 420, 1), Rgb(0x9c5470), Rgb(0xe8936c), haze);
    color = AddRange(color, p, -125 + fromSun * 0.1f + 55 * Peaks(p.x, 480, 5), Rgb(0x633c66), Rgb(0xb8686c), haze);
    // Walls and ledges end at 134 + 16 + 3 = 153 from the middle, so the loops can be skipped
    // farther out.
    if (std::abs(p.x - s_citadel.x) < 170)
        color = AddCitadel(color, p - s_citadel, phase);

    // Level and nearly smooth within 120 pixels of the citadel; by 400 it has dropped 110 and
    // grown rougher.
    const float offCrag = smoothstep(120.0f, 400.0f, std::abs(p.x - s_citadel.x));
    const float crag = s_citadel.y - 110 * offCrag + (5 + 26 * offCrag) * Fractal({p.x / 130, 9}, 5);
    color = AddRange(color, p, crag, Rgb(0x38254d), Rgb(0x6d4161), haze);
    color = AddRange(color, p, -272 + 34 * std::sin(p.x / 210 + 4) + Firs(p.x, 15), Rgb(0x231a3a), Rgb(0x3d2a4d), haze);
    color = AddRange(color, p, -372 + p.x * p.x / 2900 + Firs(p.x, 38), Rgb(0x100e22), Rgb(0x0b0a18), haze);
    color = AddEmbers(color, p, phase);
    // A corner, 734 pixels from the centre, keeps about 68 percent of its light.
    return {color * (1 - 0.35f * smoothstep(380.0f, 820.0f, glm::length(p))), 1};
}

} // namespace

Picture PaintLandscape(float phase)
{
    return Paint(1280, 720, [phase](vec2 p) { return Landscape(p, phase); });
}

} // namespace Art
