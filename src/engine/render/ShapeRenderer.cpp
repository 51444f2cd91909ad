/*
 * Builds the meshes of four simple shapes and draws the chosen one in a colour. AddSurface lays a
 * grid over the unit square, and each shape supplies a function that bends that grid into a face,
 * a ball or a tube. Light and shade are baked into the vertex colours, which the tint then goes
 * along with in the draw call.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/io/Fields.h"

namespace Engine
{
namespace
{

constexpr int SidesOfRoundShapes = 32;

// For a normal of length 1 the shade stays between about 0.45 and 0.99, so it needs no clamping. A
// face looking up gets 0.96, one looking down 0.48.
Vertex ShadedVertex(Vector3 position, Vector3 normal, Vector2 uv)
{
    const float shade = 0.72f + glm::dot(normal, Vector3(-0.1f, 0.24f, -0.08f));
    return {position, {shade, shade, shade, 1}, uv};
}

// Adds the surface that `vertexAt` describes over (0, 0) to (1, 1).
template <class VertexAt>
void AddSurface(Mesh& mesh, int columns, int rows, VertexAt vertexAt)
{
    // Grid points become fractions: column 8 of 32 is 0.25.
    const auto at = [&](int x, int y) { return vertexAt(Vector2(x, y) / Vector2(columns, rows)); };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            mesh.AddQuad(at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y));
}

// On the unit circle: 0 turns is the x axis, 0.25 the z axis.
Vector3 AroundY(float turns)
{
    return {std::cos(glm::radians(turns * 360)), 0, std::sin(glm::radians(turns * 360))};
}

Mesh MakeBox()
{
    Mesh mesh;
    // One face at z = -0.5 is turned into all six: four times around y, then twice around x for
    // top and bottom.
    for (const Vector3& turn : {Vector3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}})
        AddSurface(mesh, 1, 1, [facing = FromEuler(turn)](Vector2 uv)
                   { return ShadedVertex(facing * Vector3(uv - 0.5f, -0.5f), facing * Vector3(0, 0, -1), uv); });
    return mesh;
}

Mesh MakeQuad()
{
    Mesh mesh;
    AddSurface(mesh, 1, 1, [](Vector2 uv) { return Vertex{{uv - 0.5f, 0}, Colors::White, uv}; });
    return mesh;
}

Mesh MakeSphere()
{
    Mesh mesh;
    AddSurface(mesh, SidesOfRoundShapes, SidesOfRoundShapes / 2,
               [](Vector2 uv)
               {
                   // From the bottom pole at uv.y 0, over the equator at 0.5, to the top pole at
                   // 1.
                   const float angle = glm::radians(uv.y * 180);
                   const Vector3 normal = AroundY(uv.x) * std::sin(angle) - Vector3(0, std::cos(angle), 0);
                   return ShadedVertex(normal / 2.0f, normal, uv);
               });
    return mesh;
}

Mesh MakeCylinder()
{
    Mesh mesh;
    AddSurface(mesh, SidesOfRoundShapes, 1, [](Vector2 uv)
               { return ShadedVertex(AroundY(uv.x) / 2.0f + Vector3(0, uv.y - 0.5f, 0), AroundY(uv.x), uv); });
    // The lids are discs: uv.y runs from the centre at 0 to the rim at 1, so one edge of each quad
    // shrinks to a point.
    for (const Vector3& end : {Vector3(0, -1, 0), {0, 1, 0}})
        AddSurface(mesh, SidesOfRoundShapes, 1,
                   [end](Vector2 uv) { return ShadedVertex((AroundY(uv.x) * uv.y + end) / 2.0f, end, uv); });
    return mesh;
}

} // namespace

ENGINE_REGISTER_TYPE(ShapeRenderer);

void ShapeRenderer::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Add("shape", shape).Add("color", color);
}

void ShapeRenderer::Describe(DrawCall& call, const Camera&)
{
    // In the order of the Shape enum, whose value is the index. Built once and shared by all
    // ShapeRenderers.
    static const Mesh meshes[] = {MakeBox(), MakeQuad(), MakeSphere(), MakeCylinder()};
    call.mesh = &meshes[static_cast<int>(shape)];
    call.tint = color;
}

const Material& ShapeRenderer::DefaultMaterial() const
{
    static const Material solid(Shader::Plain(), BlendMode::Opaque);
    // Asked for at each Submit without a material of its own, so fading `color` below an alpha of
    // 1 switches materials by itself.
    return color.a >= 1 ? solid : Renderer::DefaultMaterial();
}

} // namespace Engine
