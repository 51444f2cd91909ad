/*
 * Recolours a finished mesh: ModifyMesh turns each vertex's place in the mesh's box into a share
 * from 0 to 1 and blends from bottomColor to topColor by it.
 */
#include "shell/ui/Gradient.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

/// In 8 bits a channel, with the fraction cut off.
Color LerpAsBytes(Color from, Color to, float t)
{
    // Half way from 0 to 1 is 127.5 of 255, which is cut to 127.
    const auto mix = [t](float a, float b)
    { return std::floor(Lerp(std::round(Clamp01(a) * 255), std::round(Clamp01(b) * 255), t)) / 255; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

float MeasureAlong(Gradient::Direction direction, Vector2 offset)
{
    // The product is 0 along the left and bottom edges and reaches the whole extent only at the
    // top right, so the middle of the box gets 0.25.
    if (direction == Gradient::Direction::Diagonal)
        return offset.x * offset.y;
    return direction == Gradient::Direction::Vertical ? offset.y : offset.x;
}

} // namespace

ENGINE_REGISTER_TYPE(Gradient);

void Gradient::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActiveAndEnabled() || mesh.vertices.empty())
        return;
    const Rect box = mesh.Box();
    const float extent = MeasureAlong(direction, box.Size());
    for (Vertex& vertex : mesh.vertices)
    {
        const float t = extent > 0 ? MeasureAlong(direction, Vector2(vertex.position) - box.Min()) / extent : 0;
        vertex.color = LerpAsBytes(bottomColor, topColor, t);
    }
}

void Gradient::DeclareFields(Fields& fields)
{
    fields.Add("topColor", topColor).Add("bottomColor", bottomColor).Add("direction", direction);
}

} // namespace Zulmar
