#pragma once

#include "shell/startup/StartupProcedure.h"

namespace Framework
{
class WebRequestFailureEventArgs;
class WebRequestSuccessEventArgs;
} // namespace Framework

namespace Zulmar
{

/// A procedure that makes web requests, and hears the answers to its own only.
class RequestProcedure : public StartupProcedure
{
protected:
    /// An override calls this one first.
    void Enter() override;

    void Request(const std::string& address);

    virtual void OnAnswer(const std::string& address, std::string_view text) = 0;
    virtual void OnRequestFailure(const std::string& address, const std::string& errorMessage) = 0;

private:
    void OnWebRequestSuccess(const Framework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const Framework::WebRequestFailureEventArgs& e);
    bool IsOwn(const std::any& userData) const;
};

} // namespace Zulmar
