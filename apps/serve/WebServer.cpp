/*
 * Answers GET with files below one folder and logs the parameters posted as the step log. The
 * constructor registers the handlers, binds the port, starts the listening thread and returns once
 * the server is running; the destructor stops the server and joins that thread. The handlers run
 * on the library's threads and hold copies of the folder and the rate, so they share no state with
 * the WebServer object.
 */
#include "WebServer.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

#include <httplib.h>

namespace Serve
{

using namespace Engine;

namespace
{

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* AnyContent = "application/octet-stream";

// The library would follow a range past the end of the file.
bool RangesFit(const httplib::Ranges& ranges, ssize_t size)
{
    // The library writes a missing bound as -1. For a file of 100 bytes, "-20" is (-1, 20) and
    // fits, "50-" is (50, -1) and fits, and "90-100" is (90, 100) and fails, as the last byte is
    // 99. A request without ranges passes.
    return std::ranges::all_of(ranges,
                               [size](const httplib::Range& range)
                               {
                                   const auto [first, last] = range;
                                   return first < 0 ? last > 0 && size > 0 : first < size && last < size;
                               });
}

void SendFile(const std::string& path, std::size_t bytesPerSecond, const httplib::Request& request,
              httplib::Response& response)
{
    const std::shared_ptr<File> file = FileSystem::Current().Open(path, OpenMode::Read);
    const std::size_t size = file->Size();
    if (!RangesFit(request.ranges, static_cast<ssize_t>(size)))
    {
        response.status = 416;
        return;
    }
    // The library calls this after SendFile has returned, so the lambda shares ownership of the
    // file to keep it open.
    const auto sendPiece = [file, bytesPerSecond](std::size_t offset, std::size_t length, httplib::DataSink& sink)
    {
        // A slowed download goes in small pieces, which spreads its pauses evenly; at full speed
        // larger pieces mean fewer reads.
        Bytes piece(std::min<std::size_t>(length, bytesPerSecond ? 4096 : 256 * 1024));
        piece.resize(file->Read(offset, piece));
        // The pause is the time the piece should take: 4,096 bytes at 40,960 bytes a second give
        // 100,000 microseconds. Each download pauses for itself, so two at once get the full rate
        // each.
        if (bytesPerSecond)
            std::this_thread::sleep_for(std::chrono::microseconds(piece.size() * 1'000'000 / bytesPerSecond));
        // False breaks off the response. An empty piece must do so, because the library would
        // otherwise ask for the same offset again.
        return !piece.empty() && sink.write(AsText(piece).data(), piece.size());
    };
    if (size > 0)
        response.set_content_provider(size, AnyContent, sendPiece);
}

void TakeStepLog(const httplib::Request& request, httplib::Response&)
{
    std::string line = "Step log:";
    for (const auto& [name, value] : request.params)
        line += Format(" {0}={1}", name, value);
    Log::Info(line);
}

} // namespace

WebServer::WebServer(const std::string& folder, int port, std::size_t bytesPerSecond)
    : m_server(std::make_unique<httplib::Server>()), m_port(port)
{
    m_server->Get("/(.+)",
                  [folder, bytesPerSecond](const httplib::Request& request, httplib::Response& response)
                  {
                      const std::string name = request.matches[1];
                      // The path is tested before the disk is touched, and a name that fails
                      // either test gets the same 404.
                      if (IsContainedPath(name) && FileExists(folder + "/" + name))
                          SendFile(folder + "/" + name, bytesPerSecond, request, response);
                      else
                          response.status = 404;
                  });
    m_server->Post("/api/stepLog", TakeStepLog);
    m_server->set_logger([](const httplib::Request& request, const httplib::Response& response)
                         { Log::Info(Format("{0} {1} {2}", request.method, request.path, response.status)); });
    m_server->set_tcp_nodelay(true);
    // An idle connection gives its worker thread back after a second, while a busy client can
    // fetch up to 1,000 files over one connection.
    m_server->set_keep_alive_timeout(1);
    m_server->set_keep_alive_max_count(1000);

    // The library's own choice would share a port that another server has.
    m_server->set_socket_options(
        [](int socket)
        {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    // bind_to_any_port answers the port it took, or a negative number on failure. A fixed port is
    // already in m_port, so the next test covers both cases.
    if (port == 0)
        m_port = m_server->bind_to_any_port(Loopback);
    if (m_port < 0 || (port != 0 && !m_server->bind_to_port(Loopback, port)))
        throw Error(Format("Cannot listen for HTTP on port {0}.", port));

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) // It cannot be stopped before that.
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    // listen_after_bind() returns once the server is stopped, so the join would wait forever
    // without this call before it.
    m_server->stop();
    m_thread.join();
}

} // namespace Serve
