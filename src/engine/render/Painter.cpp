/*
 * Issues the GL calls for a list of draws, in the order given. Paint binds the target, sets the
 * viewport and clears, then Draw sets up the program, uniforms, texture, blending, depth, stencil
 * and scissor for one call at a time. Draws therefore share only what they leave in the buffers:
 * colour, depth and the stencil bit that mask shapes write. Depth testing is decided once for the
 * list and stays off unless some call is Opaque.
 */
#include "engine/render/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/GpuObjects.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr GLuint SpriteMaskBit = 1; // Of the stencil.

// Large enough for a nine-sliced panel; beyond that, looking costs more than it is likely to save.
constexpr std::size_t MostIndicesToInspect = 54;

// Left, bottom, right and top.
using PixelBox = glm::ivec4;

PixelBox ToPixels(Vector2 min, Vector2 max)
{
    // Rounding makes boxes that share an edge meet without a gap or an overlap. The limits keep
    // the subtraction in SetBox far from integer overflow.
    const auto whole = [](float value) { return std::clamp(TruncateToInt(std::round(value)), -(1 << 20), 1 << 20); };
    return {whole(min.x), whole(min.y), whole(max.x), whole(max.y)};
}

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), PixelBox box)
{
    set(box[0], box[1], std::max(box[2] - box[0], 0), std::max(box[3] - box[1], 0));
}

void SetSwitch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

// Leads from (0, 0) and `size` to the corners of the viewport, at any z.
Matrix4 FlatProjection(Vector2 size)
{
    // For a width of 800, x = 0 lands on -1 and x = 800 on 1.
    return Compose({-1, -1, 0}, {}, {2.0f / size, 0});
}

PixelBox ClipBox(const View& view, const DrawCall& call)
{
    // Starts from the whole view and can only shrink. A clip wholly outside leaves max below min,
    // which SetBox turns into an empty box.
    Vector2 min = view.pixels.Min();
    Vector2 max = view.pixels.Max();
    if (call.clip)
    {
        const auto project = [&](Vector2 corner)
        {
            // The clip is a world-space rectangle, taken at the depth of the call's origin.
            const Vector4 seen = view.worldToView * Vector4(corner, call.transform[3].z, 1);
            // In a view from 0 to 800, a projected x of 0.5 gives 400 + 0.5 * 800 / 2 = 600. The
            // lower bound on w avoids dividing by zero, or by a negative w behind the eye.
            return view.pixels.Center() + Vector2(seen) / std::max(seen.w, 1e-5f) * view.pixels.Size() / 2.0f;
        };
        const Vector2 a = project(call.clip->Min());
        const Vector2 b = project(Vector2(call.clip->Min() + glm::max(call.clip->Size(), 0.0f)));
        min = glm::max(min, glm::min(a, b));
        max = glm::min(max, glm::max(a, b));
    }
    return ToPixels(min, max);
}

BlendMode BlendOf(const DrawCall& call)
{
    return call.material ? call.material->Blend() : BlendMode::Alpha;
}

bool IsSolid(const DrawCall& call)
{
    return BlendOf(call) == BlendMode::Opaque;
}

bool UsesMasks(const DrawCall& call)
{
    return call.maskUse != MaskUse::None;
}

bool IsMaskShape(const DrawCall& call)
{
    return call.maskUse == MaskUse::AddToSpriteMask;
}

void SetStencil(GLint expected, GLuint compared, GLenum change = GL_KEEP, GLuint changed = 0)
{
    // A pixel passes when its stencil and `expected` agree in the bits of `compared`; with
    // `compared` at 0, all pass. `changed` limits which bits can be written.
    glStencilFunc(GL_EQUAL, expected, compared);
    glStencilOp(GL_KEEP, GL_KEEP, change);
    glStencilMask(changed);
}

void ApplyMasks(const DrawCall& call)
{
    // A mask shape leaves its mark in the stencil alone, so colour writes are off for it.
    const GLboolean colours = !IsMaskShape(call);
    glColorMask(colours, colours, colours, colours);
    SetSwitch(GL_STENCIL_TEST, UsesMasks(call));
    switch (call.maskUse)
    {
    case MaskUse::None:
        return;
    case MaskUse::AddToSpriteMask:
        // GL_REPLACE writes the reference value, so the mask bit is passed as `expected` although
        // nothing is compared with it.
        return SetStencil(SpriteMaskBit, 0, GL_REPLACE, SpriteMaskBit);
    case MaskUse::InsideSpriteMask:
        return SetStencil(SpriteMaskBit, SpriteMaskBit);
    case MaskUse::OutsideSpriteMask:
        return SetStencil(0, SpriteMaskBit);
    }
}

const Texture& TextureOf(const DrawCall& call)
{
    const Texture* texture = call.texture;
    if (!texture && call.material)
        texture = call.material->GetTexture("mainTexture").get();
    return texture ? *texture : *Texture::White();
}

// Where pixels are drawn by the processor, not sampling and not blending are what makes a backdrop cheap.
const Shader& Untextured()
{
    static const Shader shader("vec4 Shade() { return color; }");
    return shader;
}

bool HasOpaqueVertices(const DrawCall& call, std::span<const std::uint32_t> indices)
{
    // Nine quads of six indices are still inspected; a longer range counts as not opaque, which
    // only means that it is blended. The vertices are indexed unchecked, so GpuMesh::Bind must
    // have accepted the mesh first.
    return call.tint.a >= 1 && indices.size() <= MostIndicesToInspect &&
           std::ranges::all_of(indices, [&](std::uint32_t i) { return call.mesh->Vertices()[i].color.a >= 1; });
}

void Draw(const View& view, const DrawCall& call, bool testsDepth)
{
    const Texture& texture = TextureOf(call);
    const Shader& shader = call.material ? call.material->GetShader() : *Shader::Plain();
    const bool isPlain = &shader == Shader::Plain().get();
    const GpuProgram& program =
        GpuShader::Program(isPlain && &texture == Texture::White().get() ? Untextured() : shader, IsMaskShape(call));
    const std::span<const std::uint32_t> all = call.mesh->Indices();
    // The test of firstIndex must precede subspan, whose offset may not exceed the size.
    if (!program.name || call.firstIndex >= all.size() || !GpuMesh::Bind(*call.mesh))
        return;
    // With 100 indices, a first index of 90 and a count of 30, only 10 are drawn.
    const auto indices =
        all.subspan(call.firstIndex, std::min<std::size_t>(call.indexCount, all.size() - call.firstIndex));

    const Matrix4 toView = (call.inViewport ? FlatProjection(Vector2(1)) : view.worldToView) * call.transform;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &call.transform[0].x);
    glUniformMatrix4fv(program.toView, 1, GL_FALSE, &toView[0].x);
    glUniform4f(program.tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    glUniform4fv(program.uvRect, 1, &call.uvRect.x);
    program.Apply(call.material);
    // Bind has to stay the first operand: after a false one, && would skip it and the draw would
    // sample whatever unit 0 held. Only the plain shader qualifies, since another may output any
    // alpha.
    const bool isOpaque = GpuTexture::Bind(texture, 0).isOpaque && isPlain && HasOpaqueVertices(call, indices);

    const bool adds = BlendOf(call) == BlendMode::Additive;
    SetSwitch(GL_BLEND, adds || !(isOpaque || IsSolid(call)));
    // Alpha has its own factors so that coverage adds up in the target: half over half gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetSwitch(GL_DEPTH_TEST, testsDepth && !call.inViewport);
    // Calls that are not Opaque are still hidden by nearer Opaque ones, but hide nothing
    // themselves.
    glDepthMask(IsSolid(call));
    ApplyMasks(call);
    SetBox(glScissor, ClipBox(view, call));
    // The last argument is a byte offset into the bound index buffer: first index 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(call.firstIndex * sizeof(std::uint32_t)));
}

} // namespace

View View::Of(const Camera& camera)
{
    return {camera.PixelRect(), camera.ProjectionMatrix() * camera.ViewMatrix(),
            camera.clears ? std::optional(camera.background) : std::nullopt};
}

View View::Flat(Vector2 size, std::optional<Color> background)
{
    return {Rect::FromMinMax({}, size), FlatProjection(size), background};
}

void Paint(const RenderTexture* target, const View& view, std::span<const DrawCall> calls)
{
    Gpu::Require();
    if (target)
        GpuTexture::BindAsTarget(*target);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const PixelBox box = ToPixels(view.pixels.Min(), view.pixels.Max());
    SetBox(glViewport, box);
    // glClear obeys the scissor and the write masks. The box confines it to this view's area, and
    // the masks are reopened below because an earlier Draw may have closed them.
    SetBox(glScissor, box);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);

    // Without Opaque calls or masks, neither depth nor stencil is tested, so their old contents
    // can stay.
    const bool testsDepth = std::ranges::any_of(calls, IsSolid);
    GLbitfield cleared =
        testsDepth || std::ranges::any_of(calls, UsesMasks) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
    if (view.background)
    {
        glClearColor(view.background->r, view.background->g, view.background->b, view.background->a);
        cleared |= GL_COLOR_BUFFER_BIT;
    }
    glClear(cleared);

    // A texture cannot be read while it is written.
    for (const DrawCall& call : calls)
        if (&TextureOf(call) != target)
            Draw(view, call, testsDepth);
}

} // namespace Engine
