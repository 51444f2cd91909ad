/*
 * Implements four separate stores, two of which share the line reader ReadRows. ReadDataTable and
 * ReadConfig build their result aside and install it once the whole text has passed, so an
 * exception leaves the old contents. Node paths are plain map keys, and pooled objects carry an
 * expiry time that the frame step checks.
 */
#include "framework/data/DataServices.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace Framework
{

using namespace Engine;

ENGINE_REGISTER_TYPE(DataNodeService);
ENGINE_REGISTER_TYPE(DataTableService);
ENGINE_REGISTER_TYPE(ConfigService);
ENGINE_REGISTER_TYPE(ObjectPoolService);

namespace
{

std::vector<DataTableService::Row> ReadRows(std::string_view text)
{
    std::vector<DataTableService::Row> rows;
    for (std::string_view line : Split(text, "\n"))
    {
        // Without this a Windows line end would stay in the last field, and a blank line would not
        // count as empty.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> fields = Split(line, "\t");
        // The views are copied into strings here, so the rows outlive the text. Callers use row[0]
        // unchecked and rely on a first field.
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

} // namespace

void DataNodeService::RemoveNode(const std::string& path)
{
    // The dot spares neighbours: removing "player.bag" takes "player.bag.gold" along but leaves
    // "player.bags".
    const std::string below = path + ".";
    std::erase_if(m_nodes, [&](const auto& node) { return node.first == path || node.first.starts_with(below); });
}

void DataTableService::ReadDataTable(const std::string& name, std::string_view text)
{
    Table table;
    for (const Row& row : ReadRows(text))
        if (const std::optional<int> id = ParseInt(row[0]); !id || !table.emplace(*id, row).second)
            throw FormatError(Format("The data table '{0}' has the bad or repeated id '{1}'.", name, row[0]));
    m_tables[name] = std::move(table);
}

const DataTableService::Table* DataTableService::GetDataTable(const std::string& name) const
{
    const auto table = m_tables.find(name);
    return table == m_tables.end() ? nullptr : &table->second;
}

void ConfigService::ReadConfig(std::string_view text)
{
    // Starting from a copy lets several texts add up; a name that comes again takes the later
    // value.
    std::map<std::string, std::string> values = m_values;
    for (const DataTableService::Row& row : ReadRows(text))
    {
        // A value that itself holds a tab makes three fields and is refused.
        if (row.size() != 2)
            throw FormatError(Format("The configuration line of '{0}' is not a name, a tab and a value.", row[0]));
        values[row[0]] = row[1];
    }
    m_values = std::move(values);
}

std::string ConfigService::GetString(const std::string& name, const std::string& fallback) const
{
    const auto value = m_values.find(name);
    return value == m_values.end() ? fallback : value->second;
}

int ConfigService::GetInt(const std::string& name, int fallback) const
{
    // A value that is present but does not parse also gives the fallback.
    return ParseInt(GetString(name)).value_or(fallback);
}

float ConfigService::GetFloat(const std::string& name, float fallback) const
{
    return ParseFloat(GetString(name)).value_or(fallback);
}

void ObjectPoolService::Put(const std::string& name, std::any object, float expireSeconds)
{
    m_kept.emplace(name, Kept{std::move(object), Time::UnscaledTime() + expireSeconds});
}

std::any ObjectPoolService::Take(const std::string& name)
{
    const auto [first, end] = m_kept.equal_range(name);
    // Equal keys keep their order of insertion, so the last of the range is the newest: after A
    // and then B, Take gives B first.
    return first == end ? std::any() : std::move(m_kept.extract(std::prev(end)).mapped().object);
}

void ObjectPoolService::OnFrame()
{
    // Expiry is checked only here, so Take can still return an overdue object before this step.
    // One put in at 100 with 60 seconds goes in the first step after 160.
    std::erase_if(m_kept, [](const auto& entry) { return Time::UnscaledTime() > entry.second.expiry; });
}

} // namespace Framework
