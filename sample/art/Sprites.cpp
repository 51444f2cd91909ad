/*
 * Draws the interface pieces: lettering, panel, buttons, bar, shade, disc and spinner. The public
 * functions choose a canvas size and give Paint a colour function, which measures the distance to
 * a shape and turns it into opacity with Cover or smoothstep. Where there are several layers, Over
 * stacks them from the bottom up. Plaque, Gold and Framed give the panel, buttons and bar track
 * their common look.
 */
#include "Paint.h"

namespace Art
{
namespace
{

/// Bright at the top of a thing that reaches `halfHeight` up and down.
vec3 Gold(float y, float halfHeight)
{
    return glm::mix(Rgb(0xb9772b), Rgb(0xffe9a8), glm::smoothstep(-halfHeight, halfHeight, y));
}

/// A shape filled with `fill`, in a golden rim, on its shadow.
vec4 Framed(float distance, vec3 fill, float rim, vec3 gold)
{
    // The shadow fades out 7 pixels beyond the shape. The canvases used with Framed leave 8 on
    // each side, so it is not cut off.
    vec4 color(0, 0, 0, 0.45f * glm::smoothstep(7.0f, -2.0f, distance));
    color = Over(color, gold, Cover(distance));
    // Adding to the distance shrinks the shape. With a rim of 3, gold fills the outer 3 pixels, a
    // dark line the next 1.5, and the fill starts at 4.5.
    color = Over(color, Rgb(0x140f1e), Cover(distance + rim));
    return Over(color, fill, Cover(distance + rim + 1.5f));
}

/// A box with its corners cut off.
float Plaque(vec2 p, vec2 halfSize, float cut)
{
    const vec2 q = glm::abs(p) - halfSize;
    // The second term is a diagonal that takes `cut` pixels off both sides of a corner. 0.7071 is
    // 1 / sqrt(2) and turns the sum into a distance.
    return std::max(Box(p, halfSize), (q.x + q.y + cut) * 0.7071f);
}

float Diamond(vec2 p, vec2 halfSize)
{
    // The sum is 1 on the edge. Dividing by the length of its gradient makes the result a distance
    // in pixels.
    return (glm::dot(glm::abs(p), 1.0f / halfSize) - 1) / glm::length(1.0f / halfSize);
}

// Measures in axes along and across the line. The extra 11 at the ends makes strokes overlap where
// they join. The two points must differ, as a zero length cannot be normalized.
float Stroke(vec2 p, vec2 from, vec2 to)
{
    const vec2 line = to - from;
    const vec2 along = glm::normalize(line);
    const vec2 q = p - (from + to) / 2.0f;
    return Plaque({glm::dot(q, along), glm::dot(q, vec2(-along.y, along.x))}, {glm::length(line) / 2 + 11, 11}, 6);
}

float Lettering(vec2 p)
{
    // Each line of the pen, on a grid on which a letter is 6 high.
    static const std::vector<std::vector<vec2>> lines = {{{0, 6}, {4, 6}, {0, 0}, {4, 0}},
                                                         {{6.4, 6}, {6.4, 1}, {7.4, 0}, {9.4, 0}, {10.4, 1}, {10.4, 6}},
                                                         {{13, 6}, {13, 0}, {16.2, 0}},
                                                         {{18.5, 0}, {18.5, 6}, {21.1, 2}, {23.7, 6}, {23.7, 0}},
                                                         {{26, 0}, {28.4, 6}, {30.8, 0}},
                                                         {{27.1, 1.7}, {29.7, 1.7}},
                                                         {{33.1, 0}, {33.1, 6}, {35.9, 6}, {36.9, 5}, {36.9, 3.9}},
                                                         {{36.9, 3.9}, {35.9, 2.9}, {34.9, 2.9}, {37, 0}}};
    // Centres the grid and scales it by 19, so a letter 6 high spans 114 pixels before the pen's
    // width.
    const auto place = [](vec2 grid) { return (grid - vec2(18.5f, 2)) * 19.0f; };
    const vec2 onRule = p + vec2(0, 84);
    float distance = std::min(std::max(Diamond(onRule, {400, 5}), Box(onRule, {360, 5}, 5)), Diamond(onRule, {22, 16}));
    for (const std::vector<vec2>& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            distance = std::min(distance, Stroke(p, place(line[i - 1]), place(line[i])));
    return distance;
}

vec4 Logo(vec2 p)
{
    const float distance = Lettering(p);
    // Compares the distance here with that a little up and to the left. It is positive on edges
    // facing that way, which are lit, and negative on the opposite ones. The smoothstep limits
    // this to the outer 6 pixels.
    const float bevel = glm::smoothstep(-6.0f, -4.0f, distance) * (Lettering(p + vec2(-0.5f, 0.9f)) - distance);
    // Sampling 6 pixels higher makes the shadow fall 6 pixels lower.
    vec4 color(Rgb(0x0d0820), 0.6f * glm::smoothstep(16.0f, -4.0f, Lettering(p + vec2(0, 6))));
    color = Over(color, Rgb(0x34190f), Cover(distance - 3.5f));
    return Over(color, Gold(p.y, 75) + 0.2f * bevel, Cover(distance));
}

vec4 Panel(vec2 p)
{
    const float distance = Plaque(p, vec2(72), 18);
    const vec3 fill = glm::mix(Rgb(0x272445), Rgb(0x17152d), glm::smoothstep(-36.0f, 0.0f, distance));
    const vec4 color =
        Over(Framed(distance, fill, 3, Gold(p.y, 140)), Rgb(0xd9ae62), 0.4f * Cover(std::abs(distance + 13) - 0.7f));
    // abs folds the four quadrants together, so one diamond appears in every corner.
    return Over(color, Rgb(0xf3d48c), Cover(Diamond(glm::abs(p) - 54.5f, vec2(8))));
}

vec4 Spinner(vec2 p)
{
    // Two tails, so that half a turn brings it back to the same picture.
    const float tail = glm::fract(std::atan2(p.y, p.x) / Turn * 2);
    const float radius = glm::length(p);
    vec4 color(Rgb(0x0d0b1c), 0.75f * Cover(radius - 78));
    // The tail's half thickness grows from 1 to 7 as its opacity rises.
    color = Over(color, Gold(tail, 1), tail * Cover(std::abs(radius - 54) - 1 - 6 * tail));
    // These discs of radius 7 sit where the tails break off from full to nothing, and round off
    // their heads.
    color = Over(color, Gold(1, 1), Cover(glm::length(vec2(std::abs(p.x) - 54, p.y)) - 7));
    return Over(color, Gold(0, 1), Cover(Diamond(p, {13, 26})));
}

} // namespace

Picture PaintLogo()
{
    return Paint(800, 256, Logo);
}

Picture PaintPanel()
{
    return Paint(160, 160, Panel);
}

Picture PaintButton(vec3 top, vec3 bottom)
{
    const auto button = [=](vec2 p)
    {
        const vec3 fill = glm::mix(bottom, top, glm::smoothstep(-40.0f, 36.0f, p.y));
        return Framed(Plaque(p, {40, 44}, 14), fill, 2.5f, Gold(p.y, 50));
    };
    return Paint(96, 104, button);
}

Picture PaintBarTrack()
{
    return Paint(64, 44, [](vec2 p) { return Framed(Plaque(p, {24, 14}, 8), Rgb(0x1b1730), 2, Gold(p.y, 30)); });
}

Picture PaintBarFill()
{
    return Paint(16, 16,
                 [](vec2 p) { return vec4(Gold(p.y, 9) * vec3(1.1f, 0.95f, 0.7f), Cover(Plaque(p, vec2(8), 4))); });
}

Picture PaintShade()
{
    // The colour depends on y alone, so four columns are enough.
    return Paint(4, 128, [](vec2 p) { return vec4(Rgb(0x080714), 0.85f * glm::smoothstep(64.0f, -40.0f, p.y)); });
}

Picture PaintDisc()
{
    return Paint(128, 128, [](vec2 p) { return vec4(1, 1, 1, Cover(glm::length(p) - 63)); });
}

Picture PaintSpinner()
{
    return Paint(160, 160, Spinner);
}

} // namespace Art
