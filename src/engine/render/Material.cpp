/*
 * Keeps a shader, a blend mode and named values, set by code or read from JSON. Floats, vectors
 * and colours share one map of four-component vectors, while textures have their own. Both kinds
 * are stored through one helper, which advances the render revision only when something differs,
 * so setting the same value again costs no revision.
 */
#include "engine/render/Material.h"

#include "engine/io/Fields.h"
#include "engine/render/RenderRevision.h"

namespace Engine
{
namespace
{

template <class T>
T ReadParameter(const JsonNode& node)
{
    T value{};
    ReadValue(node, value);
    return value;
}

// Text names a built-in shader by its place in the list, so "Plain" is 0. Anything else is read as
// a shader of its own, and null becomes Plain because GetShader dereferences the pointer
// unchecked.
std::shared_ptr<Shader> ReadShader(const JsonNode& node)
{
    if (node.IsText())
        return ReadChoice(node, "Plain Clipped") == 0 ? Shader::Plain() : Shader::Clipped();
    const auto shader = ReadParameter<std::shared_ptr<Shader>>(node);
    return shader ? shader : Shader::Plain();
}

template <class T>
void StoreParameter(std::map<std::string, T, std::less<>>& values, std::string_view name, T value)
{
    // Textures are compared by pointer, not by content. A first value counts as a change even when
    // it is zero.
    const auto found = values.find(name);
    if (found == values.end())
        values.emplace(name, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    RenderRevision::Advance();
}

const AssetFormat s_materialFormat(".material", [](JsonDocument& document) -> std::shared_ptr<Asset>
                                   { return std::make_shared<Material>(document); });

} // namespace

Material::Material(std::shared_ptr<Shader> shader, BlendMode blend) : m_shader(std::move(shader)), m_blend(blend)
{
    RenderRevision::Advance();
}

// Delegating to the default constructor first leaves the Plain shader in place for a document that
// names none.
Material::Material(JsonDocument& document) : Material()
{
    const JsonNode root = document.Root();
    Fields().Add("blend", m_blend).Read(root, {"shader", "parameters"});
    if (const std::optional<JsonNode> shader = root.Find("shader"))
        m_shader = ReadShader(*shader);
    const std::optional<JsonNode> parameters = root.Find("parameters");
    if (!parameters)
        return;
    for (const auto& [parameter, node] : parameters->Members())
    {
        // The kind of JSON value picks the parameter's type: an object is a texture, an array or
        // text a colour, and the rest a float, so 0.5 is stored as (0.5, 0, 0, 0).
        if (node.IsObject())
            SetTexture(parameter, ReadParameter<std::shared_ptr<Texture>>(node));
        else if (node.IsArray() || node.IsText())
        {
            const auto value = ReadParameter<Color>(node);
            SetVector(parameter, {value.r, value.g, value.b, value.a});
        }
        else
            SetFloat(parameter, ReadParameter<float>(node));
    }
}

std::shared_ptr<Material> Material::Clone() const
{
    // The copy has its own maps, but the shader and textures they point to stay shared with the
    // original.
    RenderRevision::Advance();
    return std::make_shared<Material>(*this);
}

void Material::SetVector(std::string_view parameter, Vector4 value)
{
    StoreParameter(m_vectors, parameter, value);
}

void Material::SetTexture(std::string_view parameter, std::shared_ptr<Texture> texture)
{
    StoreParameter(m_textures, parameter, std::move(texture));
}

Vector4 Material::GetVector(std::string_view parameter) const
{
    const auto found = m_vectors.find(parameter);
    return found == m_vectors.end() ? Vector4() : found->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view parameter) const
{
    const auto found = m_textures.find(parameter);
    return found == m_textures.end() ? nullptr : found->second;
}

} // namespace Engine
