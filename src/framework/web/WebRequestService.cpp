/*
 * Sends HTTP requests and turns their ends into events on the main thread. Send files the url and
 * user data under a new id and starts the client with a Collector, which gathers the body and
 * posts the outcome to the mailbox. OnFrame delivers the mailbox, and Finish then takes the filed
 * entry and fires the success or failure event. The collector carries just the id, so the user
 * data stays behind in m_pending.
 */
#include "framework/web/WebRequestService.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

using namespace Engine;

namespace Framework
{

ENGINE_REGISTER_TYPE(WebRequestService);

class WebRequestService::Collector final : public HttpSink
{
public:
    Collector(WebRequestService& service, std::uint64_t id)
        : m_service(&service), m_post(service.m_mailbox.GetSender()), m_id(id)
    {
    }

    void OnHead(const HttpHead& head) override { head.RequireSuccess(); }

    void OnBody(ByteView piece) override
    {
        // Checked before the piece is added, so the body never grows past 64 MiB; one of exactly
        // 67108864 bytes still passes.
        if (m_body.size() + piece.size() > MaxResponseSize)
            throw Error(Format("The answer is longer than {0} bytes.", MaxResponseSize));
        m_body.insert(m_body.end(), piece.begin(), piece.end());
    }

    void OnEnd(const std::string& error) override
    {
        m_post([service = m_service, id = m_id, body = std::move(m_body), text = error]() mutable
               { service->Finish(id, std::move(body), std::move(text)); });
    }

private:
    WebRequestService* m_service;
    Mailbox::Sender m_post;
    std::uint64_t m_id;
    Bytes m_body;
};

// The client's thread starts with the service, early in a start: once the video's codecs are loading, a thread that
// starts waits for them.
WebRequestService::WebRequestService()
{
    m_client.emplace();
}

void WebRequestService::Get(std::string url, std::any userData)
{
    Send({.url = std::move(url), .allowsFile = true}, std::move(userData));
}

void WebRequestService::Post(std::string url, HttpForm form, std::any userData)
{
    Send({.url = std::move(url), .form = std::move(form)}, std::move(userData));
}

void WebRequestService::OnFrame()
{
    m_mailbox.Deliver();
}

void WebRequestService::OnShutdown()
{
    // Finish takes its entry from m_pending without checking that it is there, so deliveries must
    // end before the table is cleared.
    m_mailbox.Close();
    m_client.reset();
    m_pending.clear();
}

void WebRequestService::Send(HttpRequest request, std::any userData)
{
    if (IsShutDown())
        return;
    if (!m_client)
        m_client.emplace();
    const std::uint64_t id = m_nextId++;
    // Filed before the start, so that Finish finds it, and while `request` still holds its url.
    m_pending[id] = {request.url, std::move(userData)};
    m_client->Start(std::move(request), std::make_shared<Collector>(*this, id));
}

void WebRequestService::Finish(std::uint64_t id, Bytes response, std::string error)
{
    // Taken out before the event fires, so a handler may send new requests, which change
    // m_pending.
    Pending request = std::move(m_pending.extract(id).mapped());
    const auto fire = [&](auto e)
    {
        e->url = std::move(request.url);
        e->userData = std::move(request.userData);
        if (const Ref<EventService> events = ServiceRegistry::Get<EventService>())
            events->FireNow(Ref<WebRequestService>(this), std::move(e));
    };
    if (error.empty())
    {
        auto success = std::make_unique<WebRequestSuccessEventArgs>();
        success->response = std::move(response);
        fire(std::move(success));
    }
    else
    {
        auto failure = std::make_unique<WebRequestFailureEventArgs>();
        failure->errorMessage = std::move(error);
        fire(std::move(failure));
    }
}

} // namespace Framework
