#pragma once

#include <optional>
#include <string>

namespace Engine
{

/// Small values that stay on the device, by key. Changes are kept in memory until Save. Main thread only.
class PlayerSettings
{
public:
    /// For the Application: reads the settings from `path`. A damaged file is logged and counts as empty.
    static void Open(std::string path);

    static std::optional<std::string> GetString(const std::string& key);

    /// Nothing also when the value is not a number of that kind.
    static std::optional<int> GetInt(const std::string& key);
    static std::optional<float> GetFloat(const std::string& key);

    static void SetString(const std::string& key, std::string value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void Remove(const std::string& key);

    /// Replaces the file atomically when anything has changed. A failure is logged and answers false; the changes
    /// then wait for the next Save.
    static bool Save();
};

} // namespace Engine
