#pragma once

#include "engine/http/HttpClient.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Engine
{

/// The part of a transfer that its client and its owner share: the sink, behind the lock that makes aborting safe.
/// Only Abort may be called from outside the client's thread.
class HttpExchange
{
public:
    /// `wake` makes the client look at its transfers. It is not called after End.
    HttpExchange(HttpRequest request, std::shared_ptr<HttpSink> sink, std::function<void()> wake);

    const HttpRequest& Request() const { return m_request; }

    /// False once the transfer was aborted or the sink has refused more.
    bool IsWanted() const { return !m_aborted && !m_refusal; }

    void PassHead(const HttpHead& head);
    void PassBody(ByteView piece);

    /// The sink's refusal, when there was one, is reported in place of `error`.
    void End(const std::string& error);
    void Abort();

private:
    template <class Call>
    void Offer(Call call);

    HttpRequest m_request;
    std::optional<std::string> m_refusal;
    std::atomic<bool> m_aborted = false;

    std::recursive_mutex m_mutex; ///< Held during every call of the sink.
    std::shared_ptr<HttpSink> m_sink;
    std::function<void()> m_wake;
};

} // namespace Engine
