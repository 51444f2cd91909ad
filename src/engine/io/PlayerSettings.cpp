#include "engine/io/PlayerSettings.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"

#include <map>

namespace Engine
{
namespace
{

struct StoredSettings
{
    std::string path;
    std::map<std::string, std::string> values;
    bool changed = false;
} s_settings;

} // namespace

void PlayerSettings::Open(std::string path)
{
    s_settings = {std::move(path)};
    try
    {
        if (!FileExists(s_settings.path))
            return;
        const JsonDocument document(ReadTextFile(s_settings.path), s_settings.path);
        for (const auto& [key, value] : document.Root().Members())
            s_settings.values[key] = value.AsText();
    }
    catch (const Error&)
    {
        LogCurrentError("The settings cannot be read");
    }
}

std::optional<std::string> PlayerSettings::GetString(const std::string& key)
{
    const auto found = s_settings.values.find(key);
    return found == s_settings.values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> PlayerSettings::GetInt(const std::string& key)
{
    return ParseInt(GetString(key).value_or(""));
}

std::optional<float> PlayerSettings::GetFloat(const std::string& key)
{
    return ParseFloat(GetString(key).value_or(""));
}

void PlayerSettings::SetString(const std::string& key, std::string value)
{
    s_settings.changed |= GetString(key) != value;
    s_settings.values[key] = std::move(value);
}

void PlayerSettings::SetInt(const std::string& key, int value)
{
    SetString(key, Format("{0}", value));
}

void PlayerSettings::SetFloat(const std::string& key, float value)
{
    // A float's own seven digits would not read back to the same value.
    SetString(key, Format("{0}", double{value}));
}

void PlayerSettings::Remove(const std::string& key)
{
    s_settings.changed |= s_settings.values.erase(key) > 0;
}

bool PlayerSettings::Save()
{
    if (!s_settings.changed)
        return true;
    std::string members;
    for (const auto& [key, value] : s_settings.values)
        members += Format("{0}\n  {1}: {2}", members.empty() ? "" : ",", QuoteJson(key), QuoteJson(value));
    try
    {
        WriteFileAtomically(s_settings.path, AsBytes("{" + members + "\n}\n"));
    }
    catch (const IoError&)
    {
        LogCurrentError("The settings cannot be saved");
        return false;
    }
    s_settings.changed = false;
    return true;
}

} // namespace Engine
