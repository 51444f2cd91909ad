#pragma once

#include <string_view>

namespace Engine
{
class SceneObject;
}

namespace Zulmar
{

/// The game's log: every line carries the game's tag, and all but Error print only while GameEntry::ShowAllLog is
/// set. The colours are accepted and ignored. Any thread may log, except with a context object.
class GMDebug
{
public:
    static constexpr std::string_view DefaultColor = "FFCC00";

    /// Whether Log would print; ask before building a costly line.
    static bool IsLogging();

    static void Log(std::string_view message, std::string_view colorStr = DefaultColor);
    static void Log(std::string_view message, std::string_view traceBack, std::string_view colorStr);

    /// Untagged, followed by the object's path, and whatever ShowAllLog says.
    static void Log(std::string_view message, const Engine::SceneObject& context);

    static void Log2(std::string_view message, std::string_view colorStr = DefaultColor);
    static void LogGreen(std::string_view message);

    /// At the information level, in spite of the name.
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, std::string_view traceBack);

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, std::string_view traceBack);

    static void Error(std::string_view message);
    static void Error(std::string_view message, std::string_view traceback);
};

} // namespace Zulmar
