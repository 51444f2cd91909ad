/*
 * Hands one transfer's answer to its sink under a lock, so that an abort from another thread waits
 * until a running call is over. Head and body go through Offer, which keeps a sink's exception as
 * the refusal that End reports. The sink pointer is the shared state: End and Abort both move it
 * out, so whichever gets the lock first leaves nothing for the other to call or wake.
 */
#include "engine/http/HttpExchange.h"

#include "engine/base/Log.h"

namespace Engine
{

HttpExchange::HttpExchange(HttpRequest request, std::shared_ptr<HttpSink> sink, std::function<void()> wake)
    : m_request(std::move(request)), m_sink(std::move(sink)), m_wake(std::move(wake))
{
}

template <class Call>
void HttpExchange::Offer(Call call)
{
    if (!IsWanted())
        return;
    const std::lock_guard lock(m_mutex);
    try
    {
        // The copy keeps the sink alive when it aborts its own transfer during the call, which
        // empties `m_sink`.
        if (const std::shared_ptr<HttpSink> sink = m_sink)
            call(*sink);
    }
    catch (const std::exception& error)
    {
        m_refusal = *error.what() != '\0' ? error.what() : "The answer was refused.";
    }
}

void HttpExchange::PassHead(const HttpHead& head)
{
    Offer([&](HttpSink& sink) { sink.OnHead(head); });
}

void HttpExchange::PassBody(ByteView piece)
{
    Offer([&](HttpSink& sink) { sink.OnBody(piece); });
}

void HttpExchange::End(const std::string& error)
{
    const std::lock_guard lock(m_mutex);
    const std::shared_ptr<HttpSink> sink = std::move(m_sink);
    if (!sink || m_aborted)
        return;
    try
    {
        sink->OnEnd(m_refusal.value_or(error));
    }
    catch (const std::exception& failure)
    {
        Log::Error("The end of the transfer of " + m_request.url + ": " + failure.what());
    }
}

void HttpExchange::Abort()
{
    // Set first, so that a busy transfer cannot keep the lock to itself.
    m_aborted = true;
    const std::lock_guard lock(m_mutex);
    if (const std::shared_ptr<HttpSink> sink = std::move(m_sink))
        m_wake();
}

} // namespace Engine
