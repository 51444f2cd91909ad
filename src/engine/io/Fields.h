#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/io/Asset.h"
#include "engine/io/Json.h"

#include <initializer_list>
#include <limits>
#include <unordered_map>

namespace Engine
{

class Fields;

/// Anything that declares its fields.
template <class T>
concept Record = requires(T& record, Fields& fields) { record.DeclareFields(fields); };

/// While a tree is cloned: the copy of each of its objects and components.
using CloneMap = std::unordered_map<ObjectId, Object*>;

/// The stored fields of one object. A type declares them once, and that serves reading, cloning and writing:
///
///     void Slider::DeclareFields(Fields& fields)
///     {
///         Selectable::DeclareFields(fields);
///         fields.Add("value", m_value).Add("fill", m_fill);
///     }
///
/// A field may have any type for which there is a ReadValue: those below, or one declared beside the type itself.
/// docs/assets.md shows how each is written.
class Fields
{
public:
    template <Record T>
    explicit Fields(T& record)
    {
        record.DeclareFields(*this);
    }
    Fields() = default;

    template <class T>
    Fields& Add(std::string_view name, T& value);

    /// Sets the fields that the JSON object `node` has members for. A null member leaves its field alone.
    /// `alsoKnown` names the members that the caller reads itself.
    void Read(const JsonNode& node, std::initializer_list<std::string_view> alsoKnown = {}) const;

    /// Takes the values of `source`, the fields of another object of the same type.
    void CopyFrom(const Fields& source) const;

    /// Points each Ref whose target was cloned at the copy.
    void Remap(const CloneMap& copies) const;

    /// One JSON object without white space, in the order declared. Only for texts, flags, numbers, and records
    /// and lists of them.
    std::string ToJson() const;

private:
    struct Operations
    {
        void (*read)(const JsonNode& node, void* value);
        void (*copy)(void* to, const void* from);
        void (*remap)(void* value, const CloneMap& copies);
        std::string (*write)(void* value);
    };

    struct Field
    {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    std::vector<Field> m_fields;
};

void ReadValue(const JsonNode& node, bool& value);
void ReadValue(const JsonNode& node, float& value);
void ReadValue(const JsonNode& node, double& value);
void ReadValue(const JsonNode& node, std::string& value);
void ReadValue(const JsonNode& node, Vector2& value);
void ReadValue(const JsonNode& node, Vector3& value);
void ReadValue(const JsonNode& node, Vector4& value);
void ReadValue(const JsonNode& node, Quaternion& value);
void ReadValue(const JsonNode& node, Rect& value);
void ReadValue(const JsonNode& node, Color& value);
void ReadValue(const JsonNode& node, Curve& value);

template <std::integral T>
void ReadValue(const JsonNode& node, T& value)
{
    constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), most));
}

/// The position of the text `node` among the space-separated `names`.
int ReadChoice(const JsonNode& node, std::string_view names);

/// An enumeration that counts from 0 is stored by name when this stands beside it, and any other by number:
///
///     constexpr std::string_view EnumNames(Axis) { return "Horizontal Vertical"; }
template <class T>
    requires std::is_enum_v<T>
void ReadValue(const JsonNode& node, T& value)
{
    std::underlying_type_t<T> number{};
    if constexpr (requires { EnumNames(value); })
        number = ReadChoice(node, EnumNames(value));
    else
        ReadValue(node, number);
    value = static_cast<T>(number);
}

template <Record T>
void ReadValue(const JsonNode& node, T& value)
{
    Fields(value).Read(node);
}

Object* ReadObjectLink(const JsonNode& node, bool (*accepts)(const Object&));

template <class T>
void ReadValue(const JsonNode& node, Ref<T>& value)
{
    const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    value = static_cast<T*>(ReadObjectLink(node, accepts));
}

/// Loads {"asset": NAME} or {"packaged": NAME}. An asset that fails to load is logged and answers nothing.
std::shared_ptr<Asset> ReadAssetLink(const JsonNode& node);

template <std::derived_from<Asset> T>
void ReadValue(const JsonNode& node, std::shared_ptr<T>& value)
{
    const std::shared_ptr<Asset> asset = ReadAssetLink(node);
    value = std::dynamic_pointer_cast<T>(asset);
    if (asset && !value)
        node.Fail("'" + asset->name + "' is another kind of asset");
}

template <class T>
void ReadValue(const JsonNode& node, std::vector<T>& values)
{
    values.clear();
    for (const JsonNode& item : node.Items())
    {
        T value{};
        if (!item.IsNull())
            ReadValue(item, value);
        values.push_back(std::move(value));
    }
}

/// Reads a plain record from JSON text, passing over the members it has no field for. Throws FormatError.
template <Record T>
T ReadRecord(std::string_view text, std::string name)
{
    T record{};
    ReadValue(JsonDocument(text, std::move(name)).Root(), record);
    return record;
}

template <Record T>
std::string WriteRecord(T record)
{
    return Fields(record).ToJson();
}

namespace Detail
{

template <class T>
void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& copies)
{
    if constexpr (Record<T>)
        Fields(value).Remap(copies);
}

template <class T>
void Remap(Ref<T>& value, const CloneMap& copies)
{
    if (const auto copy = copies.find(value.Id()); copy != copies.end())
        value = static_cast<T*>(copy->second);
}

template <class T>
void Remap([[maybe_unused]] std::vector<T>& values, [[maybe_unused]] const CloneMap& copies)
{
    if constexpr (std::is_class_v<T>)
        for (T& value : values)
            Remap(value, copies);
}

[[noreturn]] void ThrowNotWritable();
std::string WriteNumber(double number, bool singlePrecision);

template <class T>
std::string Write([[maybe_unused]] T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return QuoteJson(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_floating_point_v<T>)
        return WriteNumber(value, std::is_same_v<T, float>);
    else if constexpr (Record<T>)
        return Fields(value).ToJson();
    else
        ThrowNotWritable();
}

template <class T>
std::string Write(std::vector<T>& values)
{
    std::string items;
    for (T value : values)
        items.append(items.empty() ? "" : ",").append(Write(value));
    return "[" + items + "]";
}

} // namespace Detail

template <class T>
Fields& Fields::Add(std::string_view name, T& value)
{
    static constexpr Operations operations = {
        [](const JsonNode& node, void* field) { ReadValue(node, *static_cast<T*>(field)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* field, const CloneMap& copies) { Detail::Remap(*static_cast<T*>(field), copies); },
        [](void* field) { return Detail::Write(*static_cast<T*>(field)); }};
    m_fields.push_back({name, &value, &operations});
    return *this;
}

} // namespace Engine
