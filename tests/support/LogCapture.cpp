/*
 * Puts its own sink into the log and gathers each line under a mutex, since lines may come from
 * several threads. The queries work on a copy from Lines(), so they hold the lock only while
 * copying. The destructor gives the log its former sink back.
 */
#include "support/LogCapture.h"

#include "engine/base/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing
{

LogCapture::LogCapture()
{
    Engine::Log::SetEnabled(true);
    Engine::Log::SetFilter(Engine::LogLevel::Info);
    m_previous = Engine::Log::SetSink(
        [this](Engine::LogLevel level, std::string_view line)
        {
            const std::lock_guard lock(m_mutex);
            // The level is the index into "IWE", so this needs Info, Warning and Error to be 0, 1
            // and 2.
            m_lines.push_back(std::string{"IWE"[static_cast<int>(level)], ' '}.append(line));
        });
}

LogCapture::~LogCapture()
{
    // Comes before the printing, which reads m_lines without the lock.
    Engine::Log::SetSink(std::move(m_previous));
    if (testing::Test::HasFailure())
        for (const std::string& line : m_lines)
            std::printf("  log: %s\n", line.c_str());
}

std::vector<std::string> LogCapture::Lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> LogCapture::Errors() const
{
    std::vector<std::string> lines = Lines();
    std::erase_if(lines, [](const std::string& line) { return line[0] != 'E'; });
    return lines;
}

int LogCapture::Count(std::string_view text) const
{
    const auto matches = [text](const std::string& line) { return Engine::Contains(line, text); };
    return static_cast<int>(std::ranges::count_if(Lines(), matches));
}

void LogCapture::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

} // namespace Testing
