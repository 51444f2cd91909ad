#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing
{

/// A running program. It is killed with this object, or with the thread that started it.
class ChildProcess
{
public:
    /// `command` is the program, looked up in PATH, and its arguments. `environment` holds "NAME=value" entries that
    /// add to the test's own. A program that cannot be started ends with status 127.
    explicit ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_id; }
    bool IsRunning();

    /// The exit status, or 128 plus the signal that ended it. Throws when it outlasts `seconds`.
    int Wait(int seconds = 120);

    /// Waits until standard output holds `text`. False when the program ends or outlasts `seconds` first.
    [[nodiscard]] bool WaitForOutput(std::string_view text, int seconds = 120);

    void Signal(int signal);

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder m_streams;
    pid_t m_id = 0;
    std::optional<int> m_status;
};

struct ProgramResult
{
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a program to its end.
ProgramResult RunProgram(std::vector<std::string> command, const std::vector<std::string>& environment = {});

} // namespace Testing
