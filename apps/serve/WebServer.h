#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace Serve
{

/// Serves the files of a release and takes the step log, on loopback, from threads of its own.
class WebServer
{
public:
    /// Port 0 takes a free one. `bytesPerSecond` slows each download, unless it is 0. Throws Engine::Error.
    WebServer(const std::string& folder, int port, std::size_t bytesPerSecond);
    ~WebServer();

    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::thread m_thread;
};

} // namespace Serve
