#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Asset;
class JsonDocument;

/// A value in a JsonDocument that knows where it stands. Every complaint is a FormatError such as
/// "Shop.template: children[2].rect.pivot: expected a number". It must not outlive its document.
class JsonNode
{
public:
    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger(std::int64_t least, std::int64_t most) const;
    const std::string& AsText() const;

    std::vector<JsonNode> Items() const;

    /// In the order of their names.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    /// The member `name`, which must be there.
    JsonNode operator[](std::string_view name) const;
    std::optional<JsonNode> Find(std::string_view name) const;

    /// The file and the path to this value.
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const JsonDocument& Document() const { return *m_document; }

private:
    friend class JsonDocument;
    JsonNode(const JsonDocument& document, const nlohmann::json& value) : m_document(&document), m_value(&value) {}

    const JsonDocument* m_document;
    const nlohmann::json* m_value;
};

/// A parsed JSON text, with what its reader needs to follow the links in it.
class JsonDocument
{
public:
    /// `name` stands in the errors. Throws FormatError for what is not JSON, or is nested absurdly deep.
    JsonDocument(std::string_view text, std::string name);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    ~JsonDocument();

    JsonNode Root() const { return {*this, *m_root}; }
    const std::string& Name() const { return m_name; }

    /// Whether a member that no field takes is an error, as in our own files, or is passed over, as in a server's.
    bool strict = false;

    /// Serves {"asset": NAME}.
    std::function<std::shared_ptr<Asset>(const std::string& name)> loadAsset;

    /// Serves references to scene objects and components: the first thing at `path` that `accepts` takes.
    std::function<Object*(std::string_view path, bool (*accepts)(const Object&))> findObject;

private:
    friend class JsonNode;

    std::string m_name;
    std::unique_ptr<nlohmann::json> m_root;
};

/// `text` as a JSON string, with its quotes. Bytes that are not UTF-8 become U+FFFD.
std::string QuoteJson(std::string_view text);

} // namespace Engine
