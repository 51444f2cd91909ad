/*
 * Carries values between JSON and the declared fields of an object, and copies and remaps them.
 * Each field is a name, an untyped pointer and a table of functions that Fields::Add made for its
 * type, so the loops here need to know no types. Reading runs from Fields::Read through that table
 * to the ReadValue for the type, which comes back to Fields::Read for a nested record.
 */
#include "engine/io/Fields.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/PackagedAssets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

// `count` is at most 4, the size of the vector, and the array must have exactly that length.
Vector4 ReadNumbers(const JsonNode& node, std::size_t count)
{
    const std::vector<JsonNode> items = node.Items();
    if (items.size() != count)
        node.Fail(Format("expected {0} numbers", count));
    Vector4 numbers;
    for (std::size_t i = 0; i < count; ++i)
        ReadValue(items[i], numbers[static_cast<int>(i)]);
    return numbers;
}

} // namespace

// Goes by the members of `node`, so a field without one keeps its value. Nested records are read
// without `alsoKnown`: in a strict document they may hold declared names alone.
void Fields::Read(const JsonNode& node, std::initializer_list<std::string_view> alsoKnown) const
{
    for (const auto& [name, value] : node.Members())
    {
        const auto field = std::ranges::find(m_fields, name, &Field::name);
        if (field != m_fields.end() && !value.IsNull())
            field->operations->read(value, field->value);
        else if (field == m_fields.end() && node.Document().strict && std::ranges::count(alsoKnown, name) == 0)
            value.Fail("there is no such field");
    }
}

void Fields::CopyFrom(const Fields& source) const
{
    // Fields are paired by position, and the function casts both pointers to the type of the
    // target's field. Both sides must therefore have declared the same fields in the same order.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].operations->copy(m_fields[i].value, source.m_fields[i].value);
}

void Fields::Remap(const CloneMap& copies) const
{
    for (const Field& field : m_fields)
        field.operations->remap(field.value, copies);
}

std::string Fields::ToJson() const
{
    std::string members;
    for (const Field& field : m_fields)
        members += Format(members.empty() ? "{0}:{1}" : ",{0}:{1}", QuoteJson(field.name),
                          field.operations->write(field.value));
    return "{" + members + "}";
}

void Detail::ThrowNotWritable()
{
    throw Error("Only texts, flags, finite numbers, and records and lists of them are written as JSON.");
}

// A float arrives widened and is narrowed again before it is written: 0.1f gives 0.1, where its
// double would give 0.10000000149011612.
std::string Detail::WriteNumber(double number, bool singlePrecision)
{
    if (!std::isfinite(number))
        ThrowNotWritable();
    // The shortest text that reads back as the same number.
    return singlePrecision ? fmt::to_string(static_cast<float>(number)) : fmt::to_string(number);
}

void ReadValue(const JsonNode& node, bool& value)
{
    value = node.AsBool();
}

void ReadValue(const JsonNode& node, float& value)
{
    const double number = node.AsNumber();
    // Tested before the cast, because converting a double beyond the range of float is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        node.Fail("the number is too large");
    value = static_cast<float>(number);
}

void ReadValue(const JsonNode& node, double& value)
{
    value = node.AsNumber();
}

void ReadValue(const JsonNode& node, std::string& value)
{
    value = node.AsText();
}

void ReadValue(const JsonNode& node, Vector2& value)
{
    value = ReadNumbers(node, 2);
}

void ReadValue(const JsonNode& node, Vector3& value)
{
    value = ReadNumbers(node, 3);
}

void ReadValue(const JsonNode& node, Vector4& value)
{
    value = ReadNumbers(node, 4);
}

void ReadValue(const JsonNode& node, Quaternion& value)
{
    value = FromEuler(ReadNumbers(node, 3));
}

void ReadValue(const JsonNode& node, Rect& value)
{
    const Vector4 numbers = ReadNumbers(node, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(const JsonNode& node, Color& value)
{
    if (!node.IsText())
    {
        const Vector4 numbers = ReadNumbers(node, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    else if (const std::optional<Color> color = Color::Parse(node.AsText()))
        value = *color;
    else
        node.Fail("expected a colour such as \"#ffcc00\"");
}

void ReadValue(const JsonNode& node, Curve& value)
{
    value.keys.clear();
    for (const JsonNode& item : node.Items())
    {
        // A key has two numbers or four. One with three is read as four and fails.
        const Vector4 key = ReadNumbers(item, item.Items().size() <= 2 ? 2 : 4);
        // Equal times pass: 0, 1, 1 is accepted, while 0, 1, 0.5 fails at the last key.
        if (!value.keys.empty() && key[0] < value.keys.back().time)
            item.Fail("the keys must be in order of time");
        value.keys.push_back({key[0], key[1], key[2], key[3]});
    }
}

// The names must stand in the order of the enumeration's values, since the index becomes the
// value: among "Horizontal Vertical", "Vertical" gives 1.
int ReadChoice(const JsonNode& node, std::string_view names)
{
    const std::vector<std::string_view> choices = Split(names, " ");
    const auto choice = std::ranges::find(choices, node.IsText() ? node.AsText() : "");
    if (choice == choices.end())
        node.Fail(Format("expected one of: {0}", names));
    return static_cast<int>(choice - choices.begin());
}

// The ReadValue for a Ref casts the answer to its own type without another test, so `findObject`
// has to honour `accepts`. In a document without `findObject`, every link fails.
Object* ReadObjectLink(const JsonNode& node, bool (*accepts)(const Object&))
{
    const auto& findObject = node.Document().findObject;
    Object* const object = findObject ? findObject(node.AsText(), accepts) : nullptr;
    if (!object)
        node.Fail(Format("'{0}' is not there, or has no component of the right type", node.AsText()));
    return object;
}

std::shared_ptr<Asset> ReadAssetLink(const JsonNode& node)
{
    const std::optional<JsonNode> packaged = node.Find("packaged");
    const std::string& name = packaged ? packaged->AsText() : node["asset"].AsText();
    // Stands outside the `try`, so a link that is not allowed here stops the reading, while one
    // that merely fails to load is logged and leaves the field empty.
    if (!packaged && !node.Document().loadAsset)
        node.Fail("a packaged file can only link to other packaged files");
    try
    {
        return packaged ? PackagedAssets::Load(name) : node.Document().loadAsset(name);
    }
    catch (const Error&)
    {
        LogCurrentError(node.Location());
        return nullptr;
    }
}

} // namespace Engine
