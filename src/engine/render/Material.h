#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>

namespace Engine
{

enum class BlendMode
{
    Alpha,
    Additive,
    Opaque ///< Also hides what lies behind it, whatever the order.
};

constexpr std::string_view EnumNames(BlendMode)
{
    return "Alpha Additive Opaque";
}

/// A ".material" file: a shader with values for its uniforms. Everything that links to one file shares it, so
/// change a Clone where others must not follow. Main thread only.
class Material final : public Asset
{
public:
    explicit Material(std::shared_ptr<Shader> shader = Shader::Plain(), BlendMode blend = BlendMode::Alpha);
    explicit Material(JsonDocument& document);

    std::shared_ptr<Material> Clone() const;

    const Shader& GetShader() const { return *m_shader; }
    BlendMode Blend() const { return m_blend; }

    /// A parameter that the shader lacks is kept and ignored. One that was never set is zero, or the white texture.
    void SetFloat(std::string_view parameter, float value) { SetVector(parameter, {value, 0, 0, 0}); }
    void SetVector(std::string_view parameter, Vector4 value);
    void SetTexture(std::string_view parameter, std::shared_ptr<Texture> texture);

    float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
    Vector4 GetVector(std::string_view parameter) const;

    /// Empty when it was not set.
    std::shared_ptr<Texture> GetTexture(std::string_view parameter) const;

private:
    std::shared_ptr<Shader> m_shader;
    BlendMode m_blend;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

} // namespace Engine
