/*
 * An HTTP server that answers each call with what a script returns, and can spoil the answer in a
 * chosen way. One thread accepts connections, and each connection gets a thread of its own that
 * loops through ReceiveCall, Ask and Send until a side closes or a fault ends it. m_mutex guards
 * the script, the recorded calls and the flags m_resumed and m_closing; m_changed wakes the
 * threads that wait on those flags. The destructor ends all waits and joins all threads.
 */
#include "support/ScriptedServer.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace Testing
{
namespace
{

bool SendText(int socket, std::string_view text)
{
    while (!text.empty())
    {
        // send may take only a part, hence the loop. MSG_NOSIGNAL turns a client that has gone
        // into an error instead of a signal that would end the test.
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        text.remove_prefix(sent);
    }
    return true;
}

bool ReceiveMore(int socket, std::string& received)
{
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    // recv gives -1 on an error, which must not become a huge length.
    received.append(buffer.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

ServerCall ParseCallHead(std::string_view head)
{
    const std::vector<std::string_view> lines = Engine::Split(head, "\r\n");
    const std::vector<std::string_view> words = Engine::Split(lines[0], " ");
    ServerCall call{.method = std::string(words[0]), .target = std::string(words.size() > 1 ? words[1] : "")};
    for (const std::string_view line : std::span(lines).subspan(1))
    {
        const std::size_t colon = line.find(':');
        std::string name(line.substr(0, colon));
        // Header names ignore case in HTTP, so they are kept in lower case, and Header() must be
        // asked in lower case.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        call.headers[name] = Engine::Trim(line.substr(colon + 1));
    }
    return call;
}

std::optional<ServerCall> ReceiveCall(int socket)
{
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    std::string received;
    while (!Engine::Contains(received, HeadEnd))
        if (!ReceiveMore(socket, received))
            return std::nullopt;
    const std::size_t headSize = received.find(HeadEnd);
    ServerCall call = ParseCallHead(std::string_view(received).substr(0, headSize));
    // The last read may have gone past the head, so the body starts with what is already here. The
    // loop below fetches the rest, or nothing if there is no Content-Length.
    call.body = received.substr(headSize + HeadEnd.size());
    while (std::ssize(call.body) < Engine::ParseInt(call.Header("content-length")).value_or(0))
        if (!ReceiveMore(socket, call.body))
            return std::nullopt;
    return call;
}

std::string ReplyHead(const ServerReply& reply)
{
    std::string head = Engine::Format("HTTP/1.1 {0} Scripted\r\n", reply.status);
    for (const std::string& header : reply.headers)
        head += header + "\r\n";
    // Without a length the client can tell the end only by the closing of the connection, so Send
    // never keeps it open for these two.
    if (reply.fault != ServerFault::NoLength && reply.fault != ServerFault::Endless)
        head += Engine::Format("Content-Length: {0}\r\n", reply.body.size());
    return head + "\r\n";
}

} // namespace

std::string ServerCall::Header(const std::string& name) const
{
    const auto found = headers.find(name);
    return found != headers.end() ? found->second : "";
}

ServerReply ServerReply::ForFile(const ServerCall& call, const std::string& content)
{
    const std::string range = call.Header("range");
    if (range.empty())
        return {.body = content};
    // Reads the digits up to the dash and ignores any end of the range. For 10 bytes of content,
    // "bytes=4-" gives the last 6 with "bytes 4-9/10", and "bytes=10-" gives 416.
    const std::size_t first = std::stoull(range.substr(range.find('=') + 1));
    const std::size_t size = content.size();
    if (first >= size)
        return {.status = 416, .headers = {Engine::Format("Content-Range: bytes */{0}", size)}};
    return {206, content.substr(first), {Engine::Format("Content-Range: bytes {0}-{1}/{2}", first, size - 1, size)}};
}

ScriptedServer::ScriptedServer(Script script) : m_script(std::move(script))
{
    // Listens before the thread starts, so clients can connect as soon as the constructor returns.
    listen(m_port.Socket(), SOMAXCONN);
    m_acceptor = std::thread(&ScriptedServer::Accept, this);
}

ScriptedServer::ScriptedServer(const ServerReply& reply) : ScriptedServer([reply](const ServerCall&) { return reply; })
{
}

ScriptedServer::~ScriptedServer()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so a thread that is just about to wait cannot miss it.
        m_closing = true;
    }
    m_changed.notify_all();
    shutdown(m_port.Socket(), SHUT_RDWR);
    // Once the acceptor has ended, m_connections no longer changes and can be walked without a
    // lock.
    m_acceptor.join();
    for (auto& [socket, thread] : m_connections)
    {
        // Wakes a thread blocked in recv or send. The socket is closed only after the join, so its
        // number cannot go to another one while the thread still uses it.
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }
}

void ScriptedServer::SetScript(Script script)
{
    const std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

void ScriptedServer::Resume()
{
    const std::lock_guard lock(m_mutex);
    // Stays set, so later Silent and Stall replies do not wait either.
    m_resumed = true;
    m_changed.notify_all();
}

std::vector<ServerCall> ScriptedServer::Calls() const
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

void ScriptedServer::Accept()
{
    const int on = 1;
    for (int socket = 0; (socket = accept4(m_port.Socket(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
    {
        // Lets small pieces leave at once instead of being gathered, which Drip relies on.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const int connection = static_cast<int>(m_connections.size());
        m_connections.emplace_back(socket, std::thread(&ScriptedServer::Serve, this, socket, connection));
    }
}

void ScriptedServer::Serve(int socket, int connection)
{
    while (std::optional<ServerCall> call = ReceiveCall(socket))
    {
        call->connection = connection;
        if (!Send(socket, Ask(*call)))
            break;
    }
    // Tells the client that it is over, but leaves the closing to the destructor, which still uses
    // this socket.
    shutdown(socket, SHUT_RDWR);
}

ServerReply ScriptedServer::Ask(const ServerCall& call)
{
    const std::lock_guard lock(m_mutex);
    // Recorded before the reply goes out, so a client that has its answer finds its call in
    // Calls().
    m_calls.push_back(call);
    // Runs under the lock, so a script must not use SetScript, Resume or Calls of this server.
    return m_script(call);
}

// Returns whether the connection can take another call.
bool ScriptedServer::Send(int socket, const ServerReply& reply)
{
    if (reply.fault == ServerFault::Silent && !WaitForResume())
        return false;
    if (reply.fault == ServerFault::Drip)
        return SendText(socket, ReplyHead(reply)) && Drip(socket, reply);
    std::string_view body = reply.body;
    // The part before the fault. With a body of 10 bytes and faultAt 4, Cut announces 10, sends 4
    // and closes; Stall sends 4 and the other 6 after Resume.
    const std::string_view start = body.substr(0, reply.faultAt);
    body.remove_prefix(start.size());
    if (!SendText(socket, ReplyHead(reply)) || !SendText(socket, start) || reply.fault == ServerFault::Cut)
        return false;
    if ((reply.fault == ServerFault::Stall && !WaitForResume()) || !SendText(socket, body))
        return false;
    if (reply.fault != ServerFault::Endless)
        return reply.fault != ServerFault::NoLength;
    const std::string filler(65'536, 'x');
    // Ends when the client leaves or the destructor shuts the socket down.
    while (SendText(socket, filler))
        continue;
    return false;
}

bool ScriptedServer::WaitForResume()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_resumed || m_closing; });
    return !m_closing;
}

bool ScriptedServer::Drip(int socket, const ServerReply& reply)
{
    // Here faultAt is the size of a piece, at least 1 so that the loop moves on. A body of 10 with
    // faultAt 4 goes out as 4, 4 and 2, with a pause before each.
    const std::size_t step = std::max<std::size_t>(reply.faultAt, 1);
    for (std::string_view body = reply.body; !body.empty(); body.remove_prefix(std::min(body.size(), step)))
    {
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, reply.pause, [this] { return m_closing; }))
            return false;
        // Sending can block, and the destructor needs this lock to end it.
        lock.unlock();
        if (!SendText(socket, body.substr(0, step)))
            return false;
    }
    return true;
}

} // namespace Testing
