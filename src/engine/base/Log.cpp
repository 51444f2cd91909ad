/*
 * Passes accepted lines to a sink or, without one, to the console. The filter settings are atomic,
 * so a dropped line costs no lock; the mutex guards the sink and the console logger.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace Engine
{
namespace
{

struct LogState
{
    LogState() { console.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

    std::atomic<bool> enabled = true;
    std::atomic<LogLevel> least = LogLevel::Info;
    std::mutex mutex;
    Log::Sink sink;
    // This console sink does no locking of its own and relies on the mutex above.
    spdlog::logger console{"engine", std::make_shared<spdlog::sinks::stdout_color_sink_st>()};
};

// Never freed: a thread may still log while the process exits.
LogState& TheLog()
{
    static auto* const state = new LogState;
    return *state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    if (!Accepts(level))
        return;
    // Indexed by LogLevel, so the order must match.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    LogState& log = TheLog();
    // Held while the sink runs, so a sink must not write an accepted line or call SetSink itself.
    const std::lock_guard lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else
        log.console.log(levels[static_cast<int>(level)], spdlog::string_view_t(line));
}

bool Log::Accepts(LogLevel level)
{
    return TheLog().enabled && level >= TheLog().least;
}

void Log::SetFilter(LogLevel least)
{
    TheLog().least = least;
}

void Log::SetEnabled(bool enabled)
{
    TheLog().enabled = enabled;
}

Log::Sink Log::SetSink(Sink sink)
{
    const std::lock_guard lock(TheLog().mutex);
    return std::exchange(TheLog().sink, std::move(sink));
}

} // namespace Engine
