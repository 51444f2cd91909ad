/*
 * Forwards each call to PlayerSettings and puts the caller's fallback in where that has no value.
 * The service keeps no settings itself. Its setters do not save; that takes a call to Save, a
 * pause or the shutdown.
 */
#include "framework/core/SettingService.h"

#include "engine/io/PlayerSettings.h"

namespace Framework
{

using Engine::PlayerSettings;

ENGINE_REGISTER_TYPE(SettingService);

bool SettingService::HasSetting(const std::string& name) const
{
    // Only the presence of a value is tested, so a setting stored as an empty string counts too.
    return PlayerSettings::GetString(name).has_value();
}

void SettingService::RemoveSetting(const std::string& name)
{
    PlayerSettings::Remove(name);
}

bool SettingService::GetBool(const std::string& name, bool fallback) const
{
    // A boolean is stored as an integer. With nothing stored and a fallback of true, GetInt
    // returns 1 and the answer is true; a stored 2 also reads as true.
    return GetInt(name, fallback ? 1 : 0) != 0;
}

int SettingService::GetInt(const std::string& name, int fallback) const
{
    return PlayerSettings::GetInt(name).value_or(fallback);
}

float SettingService::GetFloat(const std::string& name, float fallback) const
{
    return PlayerSettings::GetFloat(name).value_or(fallback);
}

std::string SettingService::GetString(const std::string& name, const std::string& fallback) const
{
    return PlayerSettings::GetString(name).value_or(fallback);
}

void SettingService::SetBool(const std::string& name, bool value)
{
    SetInt(name, value ? 1 : 0);
}

void SettingService::SetInt(const std::string& name, int value)
{
    PlayerSettings::SetInt(name, value);
}

void SettingService::SetFloat(const std::string& name, float value)
{
    PlayerSettings::SetFloat(name, value);
}

void SettingService::SetString(const std::string& name, std::string value)
{
    PlayerSettings::SetString(name, std::move(value));
}

bool SettingService::Save()
{
    return PlayerSettings::Save();
}

// A phone may end a paused application without another word.
void SettingService::OnApplicationPause(bool paused)
{
    // Coming back from a pause saves nothing.
    if (paused)
        Save();
}

void SettingService::OnShutdown()
{
    // The result is dropped, so a failed save does not hold up the shutdown.
    Save();
}

} // namespace Framework
