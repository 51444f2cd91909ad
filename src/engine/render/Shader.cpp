/*
 * Registers ".shader" files as assets, without their byte order mark, and holds the two built-in
 * shaders. Each of those is created at its first use and then shared.
 */
#include "engine/render/Shader.h"

#include "engine/base/Strings.h"

namespace Engine
{
namespace
{

const AssetFormat s_shaderFormat(".shader", [](Bytes&& bytes) -> std::shared_ptr<Asset>
                                 { return std::make_shared<Shader>(std::string(StripByteOrderMark(AsText(bytes)))); });

} // namespace

const std::shared_ptr<Shader>& Shader::Plain()
{
    static const auto shader = std::make_shared<Shader>("vec4 Shade() { return texture(mainTexture, uv) * color; }");
    return shader;
}

const std::shared_ptr<Shader>& Shader::Clipped()
{
    // A component of `outside` is positive beyond its edge. With the rectangle (0, 0, 4, 2), a
    // pixel at (5, 1) gives (-5, -1, 1, -1) and is discarded.
    static const auto shader = std::make_shared<Shader>(R"(
        uniform vec4 _ClipRect;
        vec4 Shade()
        {
            vec4 outside = vec4(_ClipRect.xy - worldPosition.xy, worldPosition.xy - _ClipRect.zw);
            if (_ClipRect != vec4(0) && any(greaterThan(outside, vec4(0))))
                discard;
            return texture(mainTexture, uv) * color;
        })");
    return shader;
}

} // namespace Engine
