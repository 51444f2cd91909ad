/*
 * Sends each request with this procedure's pointer as user data, and passes an answer or a failure
 * to the derived class only when the event carries the same pointer back.
 */
#include "shell/startup/RequestProcedure.h"

#include "framework/web/WebRequestService.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

void RequestProcedure::Enter()
{
    Listen(&RequestProcedure::OnWebRequestSuccess);
    Listen(&RequestProcedure::OnWebRequestFailure);
}

void RequestProcedure::Request(const std::string& address)
{
    GameEntry::WebRequest->Get(address, this);
}

void RequestProcedure::OnWebRequestSuccess(const Framework::WebRequestSuccessEventArgs& e)
{
    if (IsOwn(e.userData))
        OnAnswer(e.url, Engine::AsText(e.response));
}

void RequestProcedure::OnWebRequestFailure(const Framework::WebRequestFailureEventArgs& e)
{
    if (IsOwn(e.userData))
        OnRequestFailure(e.url, e.errorMessage);
}

bool RequestProcedure::IsOwn(const std::any& userData) const
{
    // Given a pointer, any_cast returns null for user data of another type instead of throwing.
    // The type must match exactly, as `this` in Request does.
    const auto* const requester = std::any_cast<RequestProcedure*>(&userData);
    return requester && *requester == this;
}

} // namespace Zulmar
