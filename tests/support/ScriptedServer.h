#pragma once

#include "support/LoopbackPort.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Testing
{

struct ServerCall
{
    /// Empty when it was not sent. `name` is in lower case.
    std::string Header(const std::string& name) const;

    std::string method;
    std::string target; ///< As sent: "/a.dat?x=1".
    std::map<std::string, std::string> headers;
    std::string body;
    int connection = 0; ///< Counts the server's connections from 0.
};

enum class ServerFault
{
    None,
    Silent,   ///< Sends nothing until Resume.
    Stall,    ///< Sends `faultAt` bytes of the body, and the rest after Resume.
    Cut,      ///< Closes the connection after `faultAt` bytes of the body.
    NoLength, ///< Declares no length, and ends the body by closing the connection.
    Endless,  ///< Declares no length, and follows the body with filler for ever.
    Drip      ///< Sends the body `faultAt` bytes at a time, each after a `pause`.
};

struct ServerReply
{
    /// What a sound server answers for a file with this content: 200, or 206 or 416 for a range.
    static ServerReply ForFile(const ServerCall& call, const std::string& content);

    int status = 200;
    std::string body;
    std::vector<std::string> headers; ///< Such as "Location: /b".
    ServerFault fault = ServerFault::None;
    std::size_t faultAt = 0;
    std::chrono::milliseconds pause{};
};

/// An HTTP server on a free loopback port that answers exactly as it is told, however wrong that is.
///
///     ScriptedServer server([](const ServerCall&) { return ServerReply{.body = "ab", .fault = ServerFault::Cut}; });
///
/// The script runs on the server's threads, one call at a time.
class ScriptedServer
{
public:
    using Script = std::function<ServerReply(const ServerCall& call)>;

    explicit ScriptedServer(Script script);

    /// Gives the same reply to every call.
    explicit ScriptedServer(const ServerReply& reply);
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer();

    int Port() const { return m_port.Number(); }
    std::string Url(std::string_view name = "") const { return m_port.Url(name); }

    /// For the calls that come from now on.
    void SetScript(Script script);

    /// Ends every silence and stall, now and later.
    void Resume();

    /// Every call so far, answered or not.
    std::vector<ServerCall> Calls() const;

private:
    void Accept();
    void Serve(int socket, int connection);
    ServerReply Ask(const ServerCall& call);

    /// Answers whether the connection can take another call.
    bool Send(int socket, const ServerReply& reply);
    bool WaitForResume();
    bool Drip(int socket, const ServerReply& reply);

    LoopbackPort m_port;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Script m_script;
    std::vector<ServerCall> m_calls;
    bool m_resumed = false;
    bool m_closing = false;
    std::vector<std::pair<int, std::thread>> m_connections; ///< The accepting thread's until it ends.
    std::thread m_acceptor;
};

} // namespace Testing
