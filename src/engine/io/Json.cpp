#include "engine/io/Json.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{

// Readers recurse as deep as the text is nested.
constexpr int MaxJsonDepth = 128;

bool IsTooDeep(const nlohmann::json& value, int depth)
{
    if (!value.is_structured())
        return false;
    return depth == MaxJsonDepth ||
           std::any_of(value.begin(), value.end(), [depth](const auto& item) { return IsTooDeep(item, depth + 1); });
}

// A path is only wanted for an error, so it is searched for then rather than carried along.
std::optional<std::string> PathTo(const nlohmann::json& from, const nlohmann::json* target)
{
    if (&from == target)
        return "";
    if (from.is_structured())
        for (const auto& item : from.items())
            if (const std::optional<std::string> rest = PathTo(item.value(), target))
                return Format(from.is_array() ? "[{0}]{1}" : ".{0}{1}", item.key(), *rest);
    return std::nullopt;
}

} // namespace

bool JsonNode::IsNull() const
{
    return m_value->is_null();
}

bool JsonNode::IsText() const
{
    return m_value->is_string();
}

bool JsonNode::IsArray() const
{
    return m_value->is_array();
}

bool JsonNode::IsObject() const
{
    return m_value->is_object();
}

bool JsonNode::AsBool() const
{
    if (!m_value->is_boolean())
        Fail("expected true or false");
    return m_value->get<bool>();
}

double JsonNode::AsNumber() const
{
    if (!m_value->is_number())
        Fail("expected a number");
    return m_value->get<double>();
}

std::int64_t JsonNode::AsInteger(std::int64_t least, std::int64_t most) const
{
    if (m_value->is_number_integer())
    {
        const auto number = m_value->get<std::int64_t>();
        const bool wrapped = m_value->is_number_unsigned() && number < 0;
        if (!wrapped && number >= least && number <= most)
            return number;
    }
    Fail(Format("expected a whole number from {0} to {1}", least, most));
}

const std::string& JsonNode::AsText() const
{
    if (!IsText())
        Fail("expected a text");
    return m_value->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const
{
    if (!IsArray())
        Fail("expected an array");
    std::vector<JsonNode> items;
    items.reserve(m_value->size());
    for (const nlohmann::json& item : *m_value)
        items.push_back({*m_document, item});
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const
{
    if (!IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    members.reserve(m_value->size());
    for (const auto& [name, value] : m_value->get_ref<const nlohmann::json::object_t&>())
        members.emplace_back(name, JsonNode(*m_document, value));
    return members;
}

JsonNode JsonNode::operator[](std::string_view name) const
{
    const std::optional<JsonNode> member = Find(name);
    if (!member)
        Fail(Format("\"{0}\" is missing", name));
    return *member;
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const
{
    if (!IsObject())
        Fail("expected an object");
    const auto member = m_value->find(name);
    return member == m_value->end() ? std::nullopt : std::optional(JsonNode(*m_document, *member));
}

std::string JsonNode::Location() const
{
    const std::string path = *PathTo(*m_document->m_root, m_value);
    return path.empty() ? m_document->Name() : m_document->Name() + ": " + path.substr(path[0] == '.' ? 1 : 0);
}

void JsonNode::Fail(std::string_view problem) const
{
    throw FormatError(Format("{0}: {1}", Location(), problem));
}

JsonDocument::JsonDocument(std::string_view text, std::string name) : m_name(std::move(name))
{
    try
    {
        m_root = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    }
    catch (const nlohmann::json::exception& error)
    {
        const std::string_view problem = error.what();
        throw FormatError(Format("{0}: {1}", m_name, problem.substr(problem.find("] ") + 2)));
    }
    if (IsTooDeep(*m_root, 0))
        Root().Fail("nested too deeply");
}

JsonDocument::~JsonDocument() = default;

std::string QuoteJson(std::string_view text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
