#pragma once

#include "framework/core/Service.h"

namespace Framework
{

/// The player's settings with defaults, kept in Engine::PlayerSettings. They are also saved when the application
/// pauses and at the shutdown.
class SettingService final : public Service
{
public:
    bool HasSetting(const std::string& name) const;
    void RemoveSetting(const std::string& name);

    bool GetBool(const std::string& name, bool fallback = false) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;

    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetString(const std::string& name, std::string value);

    /// A failure is logged and answers false; the stored settings are then as they were.
    bool Save();

private:
    void OnApplicationPause(bool paused) override;
    void OnShutdown() override;
};

} // namespace Framework
