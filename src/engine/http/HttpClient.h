#pragma once

#include "engine/base/Bytes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine
{

/// Names and values, in the order in which they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    std::string url;

    /// Makes it a POST of these fields, URL-encoded.
    std::optional<HttpForm> form;

    /// Asks for the bytes from here to the end. A server is free to ignore that: look at the head.
    std::optional<std::uint64_t> rangeStart;

    bool keepAlive = true;

    /// Whether `url` may be a "file://" address, also of a packaged file. It is answered whole, with status 200.
    /// A redirect never leads to one.
    bool allowsFile = false;

    /// The transfer fails when nothing has arrived for this long, connecting included.
    std::chrono::milliseconds stallLimit{30'000};
};

/// Both ends are included.
struct HttpRange
{
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::optional<std::uint64_t> total;
};

/// What is known of an answer before its body, after all redirects.
struct HttpHead
{
    /// Throws an Error that names the status unless it is 2xx.
    void RequireSuccess() const;

    int status = 0;
    std::optional<std::uint64_t> contentLength;
    std::optional<HttpRange> contentRange;
};

/// Receives one answer, on the client's thread. While it works, that client's other transfers wait.
/// OnHead and OnBody refuse the rest by throwing: the transfer then ends with that error's text.
class HttpSink
{
public:
    virtual ~HttpSink() = default;

    /// An error status is an answer like any other: it is the sink that refuses it.
    virtual void OnHead(const HttpHead& head) = 0;

    /// The next piece, of 1 to HttpClient::MaxPieceSize bytes.
    virtual void OnBody(ByteView piece) = 0;

    /// The last call. `error` is empty when the whole answer has arrived.
    virtual void OnEnd(const std::string& error) = 0;
};

class HttpExchange;

/// Refers to a transfer without owning it: dropping this object ends nothing.
class HttpTransfer
{
public:
    /// Ends the transfer without OnEnd and lets go of its sink. From any thread, a sink's call included; nothing
    /// happens to a transfer that is over. It waits for a call of the sink that runs on another thread, so never
    /// hold a lock that the sink takes.
    void Abort() const;

private:
    friend class HttpClient;

    std::weak_ptr<HttpExchange> m_exchange;
};

/// Runs any number of HTTP and HTTPS transfers at once on a thread of its own, over connections that it keeps.
///
///     const HttpTransfer transfer = client.Start({.url = url}, std::make_shared<MySink>());
///
/// Each starts at once, so the caller limits how many run. Certificates are verified, and redirects are followed to
/// HTTP and HTTPS only.
class HttpClient
{
public:
    static constexpr std::size_t MaxPieceSize = 262'144;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Aborts every transfer. Not from one of its own sinks.
    ~HttpClient();

    /// From any thread, a sink's call included. Every failure, a bad address too, comes through OnEnd.
    HttpTransfer Start(HttpRequest request, std::shared_ptr<HttpSink> sink);

private:
    class Loop;

    std::unique_ptr<Loop> m_loop;
    std::thread m_thread;
};

} // namespace Engine
