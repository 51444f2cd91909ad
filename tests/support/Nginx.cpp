/*
 * Runs nginx as a child process with a configuration written into a temporary folder. The port is
 * reserved first, then the file is written with it, then the process starts on that file. Requests
 * are read back from the access log in the same folder.
 */
#include "support/Nginx.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "support/WaitUntil.h"

namespace Testing
{
namespace
{

// Without a master process it keeps the test's user, also when that is root. Relative paths lead into its own folder.
constexpr std::string_view NginxConfig = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{ worker_connections 512; }}
http {{
    log_format brief '$request_method $request_uri $status $http_range';
    access_log requests.log brief;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    sendfile on;
    keepalive_requests 100000;
    server {{
        listen 127.0.0.1:{0};
        root "{1}";
        {2}
    }}
}}
)";

} // namespace

// m_process is built from m_port and m_folder, so those two must be declared before it. In the
// configuration {0} is the port, {1} the root and {2} the directives; doubled braces stand for
// single ones.
Nginx::Nginx(const std::string& root, const std::string& directives)
    : m_process({"/usr/sbin/nginx", "-e", "stderr", "-p", m_folder.Path(), "-c",
                 m_folder.Write("nginx.conf", Engine::Format(NginxConfig, Port(), root, directives))})
{
    // Waiting also ends when nginx exits, so a bad directive fails at once with its error output
    // instead of using up the wait.
    if (!WaitUntil([this] { return m_port.AcceptsConnections() || !m_process.IsRunning(); }) || !m_process.IsRunning())
        throw Engine::Error("nginx does not start: " + m_process.Errors());
}

std::vector<std::string> Nginx::Requests() const
{
    const std::string log = Engine::ReadTextFile(m_folder / "requests.log");
    const std::vector<std::string_view> lines = Engine::Split(log, "\n");
    return {lines.begin(), lines.end() - 1};
}

} // namespace Testing
