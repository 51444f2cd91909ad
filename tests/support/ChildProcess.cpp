#include "support/ChildProcess.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "support/WaitUntil.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Testing
{
namespace
{

// Between fork and exec, so it may not allocate.
[[noreturn]] void BecomeProgram(char* const* arguments, const char* output, const char* errors)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(open(output, O_WRONLY), STDOUT_FILENO);
    dup2(open(errors, O_WRONLY), STDERR_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execvp(arguments[0], arguments);
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment)
{
    if (!environment.empty())
    {
        command.insert(command.begin(), environment.begin(), environment.end());
        command.insert(command.begin(), "env");
    }
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const std::string output = m_streams.Write("output", "");
    const std::string errors = m_streams.Write("errors", "");

    m_id = fork();
    if (m_id == 0)
        BecomeProgram(arguments.data(), output.c_str(), errors.c_str());
    if (m_id < 0)
        throw Engine::Error("Cannot start " + command[0]);
}

ChildProcess::~ChildProcess()
{
    if (IsRunning())
    {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
}

bool ChildProcess::IsRunning()
{
    int status = 0;
    if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !m_status;
}

int ChildProcess::Wait(int seconds)
{
    if (!WaitUntil([this] { return !IsRunning(); }, seconds) || !m_status)
        throw Engine::Error("A program does not end. It wrote:\n" + Output() + Errors());
    return *m_status;
}

bool ChildProcess::WaitForOutput(std::string_view text, int seconds)
{
    const auto found = [&] { return Engine::Contains(Output(), text); };
    return WaitUntil([&] { return found() || !IsRunning(); }, seconds) && found();
}

void ChildProcess::Signal(int signal)
{
    if (IsRunning())
        kill(m_id, signal);
}

std::string ChildProcess::Output() const
{
    return Engine::ReadTextFile(m_streams / "output");
}

std::string ChildProcess::Errors() const
{
    return Engine::ReadTextFile(m_streams / "errors");
}

ProgramResult RunProgram(std::vector<std::string> command, const std::vector<std::string>& environment)
{
    ChildProcess child(std::move(command), environment);
    const int status = child.Wait();
    return {status, child.Output(), child.Errors()};
}

} // namespace Testing
