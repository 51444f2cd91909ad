#pragma once

#include <functional>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// The engine's log. Lines go to standard output unless a sink is set. Any thread may write.
class Log
{
public:
    using Sink = std::function<void(LogLevel level, std::string_view line)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    /// Whether a line of this level would be written; ask before building a costly one.
    static bool Accepts(LogLevel level);

    /// Lines below `least` are dropped.
    static void SetFilter(LogLevel least);

    /// While off, nothing is written at all.
    static void SetEnabled(bool enabled);

    /// Sends the lines to `sink`, one at a time, and answers the previous one. Empty means standard output.
    static Sink SetSink(Sink sink);
};

} // namespace Engine
