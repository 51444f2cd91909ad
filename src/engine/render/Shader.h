#pragma once

#include "engine/io/Asset.h"

namespace Engine
{

struct GpuShader;

/// A ".shader" file: GLSL ES 3.00 that defines `vec4 Shade()`, the colour of one pixel. docs/assets.md lists what it
/// may read. It is compiled when first drawn; a broken one is logged once, and what uses it is not drawn.
class Shader final : public Asset
{
public:
    explicit Shader(std::string source) : m_source(std::move(source)) {}

    /// The texture times the colour.
    static const std::shared_ptr<Shader>& Plain();

    /// Like Plain, but only inside "_ClipRect": left, bottom, right and top in the world. Unset, it clips nothing.
    static const std::shared_ptr<Shader>& Clipped();

private:
    friend struct GpuShader;

    std::string m_source;
    mutable std::shared_ptr<GpuShader> m_gpu;
};

} // namespace Engine
