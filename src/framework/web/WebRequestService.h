#pragma once

#include "engine/base/Mailbox.h"
#include "engine/http/HttpClient.h"
#include "framework/core/EventService.h"

namespace Framework
{

class WebRequestSuccessEventArgs final : public FrameworkEventArgs<FrameworkEventId::WebRequestSuccess>
{
public:
    std::string url;
    Engine::Bytes response;
    std::any userData;
};

class WebRequestFailureEventArgs final : public FrameworkEventArgs<FrameworkEventId::WebRequestFailure>
{
public:
    std::string url;
    std::string errorMessage;
    std::any userData;
};

/// Requests whose whole answer fits in memory. Each ends with one event of the EventService, in a later step:
/// a success for a 2xx answer, and a failure for everything else. Shutdown drops the requests that are under way.
class WebRequestService final : public Service
{
public:
    static constexpr std::size_t MaxResponseSize = 64UL * 1024 * 1024;

    WebRequestService();

    /// `url` may also be the Engine::PathToAddress of a file, packaged or not.
    void Get(std::string url, std::any userData = {});
    void Post(std::string url, Engine::HttpForm form, std::any userData = {});

private:
    class Collector;

    struct Pending
    {
        std::string url;
        std::any userData;
    };

    void OnFrame() override;
    void OnShutdown() override;

    void Send(Engine::HttpRequest request, std::any userData);
    void Finish(std::uint64_t id, Engine::Bytes response, std::string error);

    std::uint64_t m_nextId = 0;
    std::unordered_map<std::uint64_t, Pending> m_pending; ///< User data never leaves the main thread.
    Engine::Mailbox m_mailbox;
    std::optional<Engine::HttpClient> m_client;
};

} // namespace Framework
