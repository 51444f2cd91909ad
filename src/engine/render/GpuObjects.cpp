/*
 * Builds the GPU's side of textures, meshes and shaders on first use and keeps it in their m_gpu.
 * Textures and meshes also record what changed, and binding one creates its storage if needed,
 * sends the changes and clears the record. All of this calls GL, so a context must be current, as
 * Gpu::Require ensures. Failures are remembered: a broken shader leaves an empty program, and a
 * mesh with a bad index stays unsound until it changes.
 */
#include "engine/render/GpuObjects.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

// Locations 0, 1 and 2 must match those in MakeGpuMesh. The mix maps the mesh's UVs into
// drawUvRect: with (0.5, 0, 1, 1), a u of 0.5 becomes 0.75.
constexpr const char* VertexStage = R"(#version 300 es
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
uniform mat4 drawToWorld, drawToView;
uniform vec4 drawTint, drawUvRect;
out vec4 color;
out vec2 uv;
out vec3 meshPosition, worldPosition;
void main()
{
    color = vertexColor * drawTint;
    uv = mix(drawUvRect.xy, drawUvRect.zw, vertexUv);
    meshPosition = vertexPosition;
    worldPosition = (drawToWorld * vec4(vertexPosition, 1)).xyz;
    gl_Position = drawToView * vec4(vertexPosition, 1);
})";

// The shader's own source follows and must define Shade(). The #line makes compile errors count
// from the first line of that source.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D mainTexture;
in vec4 color;
in vec2 uv;
in vec3 meshPosition, worldPosition;
out vec4 drawResult;
#line 1
)";

// Generate and Delete are template arguments, so the lambda captures nothing and fits the plain
// function pointer in GpuName.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
GpuName MakeName()
{
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint each) { Delete(1, &each); }};
}

bool IsAllOpaque(std::span<const std::uint8_t> rgba)
{
    // Index 3 is the alpha of the first pixel, and each step of 4 leads to the next one's.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255)
            return false;
    return true;
}

std::string ReadInfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint name)
{
    // A longer log is cut to 1023 characters.
    char text[1024] = "";
    read(name, sizeof text, nullptr, text);
    return ReplaceAll(Trim(text), "\n", "; ");
}

void AttachStage(GLuint program, GLenum kind, const char* source)
{
    // GL keeps an attached shader until its program lets go of it, so this name may be dropped on
    // return, and is also dropped when compiling fails.
    const GpuName stage(glCreateShader(kind), glDeleteShader);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw FormatError(ReadInfoLog(glGetShaderInfoLog, stage));
    glAttachShader(program, stage);
}

std::vector<GpuProgram::Parameter> ListParameters(GLuint program)
{
    std::vector<GpuProgram::Parameter> parameters;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        char name[256] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        // Leaves out the uniforms declared by the stages above, so that Apply does not set them
        // from a material. The spaces make it match whole names: "Tint" is not taken for
        // "drawTint".
        if (!Contains(" drawToWorld drawToView drawTint drawUvRect mainTexture ", Format(" {0} ", std::string(name))))
            parameters.push_back({name, glGetUniformLocation(program, name), type});
    }
    return parameters;
}

GpuProgram LinkProgram(const std::string& source, bool cutsOut)
{
    // The line break keeps a comment at the end of the source from swallowing main. With cutsOut,
    // an 8-bit alpha of 1 (0.0039) is discarded and one of 2 (0.0078) stays.
    const std::string fragmentStage = FragmentPrelude + source + "\nvoid main() { drawResult = Shade();" +
                                      (cutsOut ? " if (drawResult.a < 0.004) discard; }" : " }");
    GpuProgram program{{glCreateProgram(), glDeleteProgram}};
    AttachStage(program.name, GL_VERTEX_SHADER, VertexStage);
    AttachStage(program.name, GL_FRAGMENT_SHADER, fragmentStage.c_str());
    glLinkProgram(program.name);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw FormatError(ReadInfoLog(glGetProgramInfoLog, program.name));

    // A uniform that the linker dropped as unused gets -1, which glUniform calls ignore.
    program.toWorld = glGetUniformLocation(program.name, "drawToWorld");
    program.toView = glGetUniformLocation(program.name, "drawToView");
    program.tint = glGetUniformLocation(program.name, "drawTint");
    program.uvRect = glGetUniformLocation(program.name, "drawUvRect");
    program.parameters = ListParameters(program.name);
    return program;
}

std::shared_ptr<GpuMesh> MakeGpuMesh()
{
    auto gpu = std::make_shared<GpuMesh>();
    gpu->layout = MakeName<glGenVertexArrays, glDeleteVertexArrays>();
    gpu->vertices = MakeName<glGenBuffers, glDeleteBuffers>();
    gpu->indices = MakeName<glGenBuffers, glDeleteBuffers>();
    // Bound first, as the vertex array records the index buffer and, for each attribute, the
    // vertex buffer bound at the time.
    glBindVertexArray(gpu->layout);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    const auto describe = [](GLuint location, GLint floats, std::size_t offset)
    {
        glEnableVertexAttribArray(location);
        // With a buffer bound, the last argument is a byte offset into it, not an address.
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 3, offsetof(Vertex, position));
    describe(1, 4, offsetof(Vertex, color));
    describe(2, 2, offsetof(Vertex, uv));
    return gpu;
}

} // namespace

// Makes the texture current on the unit and brings it up to date. Allocate marks all rows as
// changed, so a new texture passes through UploadChanges at once.
const GpuTexture& GpuTexture::Bind(const Texture& texture, int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture.m_gpu)
        glBindTexture(GL_TEXTURE_2D, texture.m_gpu->name);
    else
        Allocate(texture);
    if (texture.m_changedTo > texture.m_changedFrom)
        UploadChanges(texture);
    return *texture.m_gpu;
}

void GpuTexture::BindAsTarget(const RenderTexture& target)
{
    // Gives a new target its storage and blank contents before it is attached below.
    Bind(target, 0);
    GpuTexture& gpu = *target.m_gpu;
    if (gpu.framebuffer)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        return;
    }
    GpuName framebuffer = MakeName<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
    // Depth and stencil share one buffer, whose format is the same for any positive DepthBits.
    if (target.DepthBits() > 0)
    {
        gpu.depthBuffer = MakeName<glGenRenderbuffers, glDeleteRenderbuffers>();
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(Format("The GPU cannot draw into {0} by {1} pixels.", target.Width(), target.Height()));
    // Kept only after the check, so that a failed attempt is not taken for a finished framebuffer
    // on the next call.
    gpu.framebuffer = std::move(framebuffer);
}

void GpuTexture::Allocate(const Texture& texture)
{
    texture.m_gpu = std::make_shared<GpuTexture>();
    texture.m_gpu->name = MakeName<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture.m_gpu->name);
    const bool isAlpha = texture.GetFormat() == PixelFormat::Alpha;
    // This fixes size and format; later uploads only replace the contents.
    glTexStorage2D(GL_TEXTURE_2D, 1, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, scaling, texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // The single channel is stored as red. The swizzle lets shaders read it as white with that
    // alpha: a stored 128 is sampled as (1, 1, 1, 0.5), roughly.
    if (isAlpha)
    {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    texture.m_changedFrom = 0;
    texture.m_changedTo = texture.Height();
}

void GpuTexture::UploadChanges(const Texture& texture)
{
    // Takes the changed rows and empties the range in one go; the end is exclusive, so from 10 to
    // 14 gives first 10 and count 4.
    const int first = std::exchange(texture.m_changedFrom, 0);
    const int count = std::exchange(texture.m_changedTo, 0) - first;
    const bool isRgba = texture.GetFormat() == PixelFormat::Rgba;
    const std::size_t rowSize = std::size_t(texture.Width()) * texture.BytesPerPixel();

    // New storage holds anything at all, and a render texture must start transparent.
    const std::vector<std::uint8_t> blank(texture.IsReadable() ? 0 : count * rowSize);
    const auto rows = texture.IsReadable() ? texture.Pixels().subspan(first * rowSize, count * rowSize) : blank;

    // GL assumes by default that rows start at multiples of 4 bytes. These are packed, so an alpha
    // texture 5 pixels wide would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    rows.data());
    bool& isOpaque = texture.m_gpu->isOpaque;
    // An upload of some rows can turn this off but not on, as the other rows are not looked at;
    // only one of the full height can make it true again.
    isOpaque = isRgba && (isOpaque || count == texture.Height()) && IsAllOpaque(rows);
}

// Binds the mesh's layout and uploads the mesh if it changed. False means that it must not be
// drawn; the verdict is kept, so the error is logged once per change and not at each draw.
bool GpuMesh::Bind(const Mesh& mesh)
{
    if (!mesh.m_gpu)
    {
        mesh.m_gpu = MakeGpuMesh();
        mesh.m_changed = true;
    }
    GpuMesh& gpu = *mesh.m_gpu;
    glBindVertexArray(gpu.layout);
    if (!std::exchange(mesh.m_changed, false))
        return gpu.isSound;

    // With 4 vertices, the indices 0 to 3 pass and 4 does not. A mesh without indices is sound.
    gpu.isSound = std::ranges::all_of(mesh.m_indices, [&](std::uint32_t i) { return i < mesh.m_vertices.size(); });
    if (!gpu.isSound)
        Log::Error("A mesh has an index beyond its vertices.");
    // The vertex array does not restore this binding, unlike that of the index buffer.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.m_vertices).size_bytes(), mesh.m_vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.m_indices).size_bytes(), mesh.m_indices.data(),
                 GL_DYNAMIC_DRAW);
    return gpu.isSound;
}

// Sets the program's own parameters from the material. The program must be in use already, since
// glUniform acts on the current one.
void GpuProgram::Apply(const Material* material) const
{
    int unit = 0;
    for (const Parameter& parameter : parameters)
    {
        if (parameter.type == GL_SAMPLER_2D)
        {
            const std::shared_ptr<Texture> texture = material ? material->GetTexture(parameter.name) : nullptr;
            // Counts from 1, because unit 0 is left to mainTexture: its sampler is not set here,
            // and uniforms start as 0.
            GpuTexture::Bind(texture ? *texture : *Texture::White(), ++unit);
            glUniform1i(parameter.location, unit);
            continue;
        }
        // Without a material the value is zero. The components lie side by side, so a pointer to x
        // serves for one to four floats; other types are skipped.
        const Vector4 value = material ? material->GetVector(parameter.name) : Vector4();
        if (parameter.type == GL_FLOAT)
            glUniform1fv(parameter.location, 1, &value.x);
        else if (parameter.type == GL_FLOAT_VEC2)
            glUniform2fv(parameter.location, 1, &value.x);
        else if (parameter.type == GL_FLOAT_VEC3)
            glUniform3fv(parameter.location, 1, &value.x);
        else if (parameter.type == GL_FLOAT_VEC4)
            glUniform4fv(parameter.location, 1, &value.x);
    }
}

// Links on first request, separately for each value of cutsOut, and returns the kept program
// afterwards.
const GpuProgram& GpuShader::Program(const Shader& shader, bool cutsOut)
{
    if (!shader.m_gpu)
        shader.m_gpu = std::make_shared<GpuShader>();
    std::optional<GpuProgram>& program = shader.m_gpu->programs[cutsOut];
    if (program)
        return *program;
    try
    {
        return program.emplace(LinkProgram(shader.m_source, cutsOut));
    }
    catch (const FormatError& error)
    {
        Log::Error(Format("The shader '{0}' is broken: {1}", shader.name, error.what()));
        // The empty program, with name 0, is kept as well, so a broken shader is neither linked
        // nor logged again on the next request.
        return program.emplace();
    }
}

} // namespace Engine
