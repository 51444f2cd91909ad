#pragma once

#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"

namespace Testing
{

/// A real web server on a free loopback port, ready when the constructor returns.
class Nginx
{
public:
    /// Serves the files in the folder `root`. `directives` go into its server block.
    explicit Nginx(const std::string& root, const std::string& directives = "");

    int Port() const { return m_port.Number(); }
    std::string Url(std::string_view name = "") const { return m_port.Url(name); }

    /// A line for each finished request, such as "GET /a.dat 206 bytes=9-"; the last word is "-" without a range.
    /// A line may be written just after the client has its answer.
    std::vector<std::string> Requests() const;

private:
    LoopbackPort m_port;
    TempFolder m_folder;
    ChildProcess m_process;
};

} // namespace Testing
