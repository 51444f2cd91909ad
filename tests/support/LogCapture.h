#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing
{

/// Switches the log on and keeps its lines while this object lives. They are printed if the test has failed.
class LogCapture
{
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Each begins with its level: "I ", "W " or "E ".
    std::vector<std::string> Lines() const;
    std::vector<std::string> Errors() const;

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    Engine::Log::Sink m_previous;
};

} // namespace Testing
