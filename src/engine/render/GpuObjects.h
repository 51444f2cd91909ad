#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <optional>

// What the GPU holds of textures, meshes and shaders: made on first use, and brought up to date on each.
// For the source files of this folder only, after Gpu::Require.
namespace Engine
{

struct GpuTexture
{
    static const GpuTexture& Bind(const Texture& texture, int unit);

    /// Makes `target` what is drawn into and read from. Throws when the GPU cannot.
    static void BindAsTarget(const RenderTexture& target);

    GpuName name;
    GpuName framebuffer;
    GpuName depthBuffer;
    bool isOpaque = false;

private:
    static void Allocate(const Texture& texture);
    static void UploadChanges(const Texture& texture);
};

struct GpuMesh
{
    /// False for a mesh that must not be drawn.
    static bool Bind(const Mesh& mesh);

    GpuName layout;
    GpuName vertices;
    GpuName indices;
    bool isSound = false;
};

/// A shader, linked with the engine's own stages.
struct GpuProgram
{
    struct Parameter
    {
        std::string name;
        int location;
        unsigned type;
    };

    /// Sets the shader's own uniforms, and binds its textures from unit 1 on.
    void Apply(const Material* material) const;

    GpuName name; ///< 0 when the shader is broken.
    int toWorld = -1;
    int toView = -1;
    int tint = -1;
    int uvRect = -1;
    std::vector<Parameter> parameters;
};

struct GpuShader
{
    /// With `cutsOut` the program discards transparent pixels, as the shape of a mask needs.
    static const GpuProgram& Program(const Shader& shader, bool cutsOut);

    std::optional<GpuProgram> programs[2];
};

} // namespace Engine
