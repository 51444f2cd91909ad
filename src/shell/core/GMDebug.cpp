/*
 * Filters and tags the game's log lines before they reach the engine's log. The Log and LogWarning
 * forms test GameEntry::ShowAllLog first, except the one with a context object, and the tagged
 * ones then go through WriteTagged, which also asks the engine's log about the level. Log2,
 * LogGreen and LogError only forward to Log and inherit its switch.
 */
#include "shell/core/GMDebug.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{
namespace
{

using Engine::LogLevel;

void WriteTagged(LogLevel level, std::string_view message)
{
    // Asked before formatting, so that a rejected line costs no string.
    if (Engine::Log::Accepts(level))
        Engine::Log::Write(level, Engine::Format("[Zulmar] {0}", message));
}

void WriteTagged(LogLevel level, std::string_view message, std::string_view trace)
{
    if (Engine::Log::Accepts(level))
        Engine::Log::Write(level, Engine::Format("[Zulmar] {0}\n{1}", message, trace));
}

} // namespace

bool GMDebug::IsLogging()
{
    // The same two tests that a tagged Log line has to pass, in one answer.
    return GameEntry::ShowAllLog && Engine::Log::Accepts(LogLevel::Info);
}

void GMDebug::Log(std::string_view message, std::string_view)
{
    if (GameEntry::ShowAllLog)
        WriteTagged(LogLevel::Info, message);
}

void GMDebug::Log(std::string_view message, std::string_view traceBack, std::string_view)
{
    if (GameEntry::ShowAllLog)
        WriteTagged(LogLevel::Info, message, traceBack);
}

void GMDebug::Log(std::string_view message, const Engine::SceneObject& context)
{
    Engine::Log::Info(Engine::Format("{0} ({1})", message, context.Path()));
}

void GMDebug::Log2(std::string_view message, std::string_view colorStr)
{
    // With two texts, Log takes the second as a colour and drops it. A trace is printed only by
    // the form with three texts.
    Log(message, colorStr);
}

void GMDebug::LogGreen(std::string_view message)
{
    Log2(message, "228B22");
}

void GMDebug::LogError(std::string_view message)
{
    // Ends in Log, so it vanishes while ShowAllLog is off; Error does not depend on that switch.
    Log(message, "FF0008");
}

void GMDebug::LogError(std::string_view message, std::string_view traceBack)
{
    Log(message, traceBack, "FF0008");
}

void GMDebug::LogWarning(std::string_view message)
{
    if (GameEntry::ShowAllLog)
        WriteTagged(LogLevel::Warning, message);
}

void GMDebug::LogWarning(std::string_view message, std::string_view traceBack)
{
    if (GameEntry::ShowAllLog)
        WriteTagged(LogLevel::Warning, message, traceBack);
}

void GMDebug::Error(std::string_view message)
{
    // Skips ShowAllLog, but the engine log's own level test in WriteTagged still applies.
    WriteTagged(LogLevel::Error, message);
}

void GMDebug::Error(std::string_view message, std::string_view traceback)
{
    WriteTagged(LogLevel::Error, message, traceback);
}

} // namespace Zulmar
