#pragma once

#include "shell/startup/VersionCheckProcedure.h"

// In review mode none of these makes a request.
namespace Zulmar
{

/// Fetches the build info. The forced update follows when the application is too old, and otherwise the SDK login.
class ProcedureCheckForceUpdateVersion final : public VersionCheckProcedure
{
public:
    ProcedureCheckForceUpdateVersion();

private:
    void Enter() override;
    void OnAnswer(const std::string& address, std::string_view text) override;
    void OnRequestFailure(const std::string& address, const std::string& errorMessage) override;
};

/// Decides on a hot update by the build info that the check above has stored. A download that was given up comes
/// back here.
class ProcedureCheckUpdateVersion final : public VersionCheckProcedure
{
public:
    ProcedureCheckUpdateVersion();

private:
    void Enter() override;
    void OnAnswer(const std::string& address, std::string_view text) override;
    void OnRequestFailure(const std::string& address, const std::string& errorMessage) override;
    void OnCheckResourcesComplete(const Framework::ResourceCheckResult& result) override;
};

/// Both checks in one, with no SDK login between them. It follows a full unpack. Only here may the build info's
/// UpdateUrl name the remote record in place of its folder.
class ProcedureCheckVersion final : public VersionCheckProcedure
{
public:
    ProcedureCheckVersion();

private:
    void Enter() override;
    void OnAnswer(const std::string& address, std::string_view text) override;
    void OnRequestFailure(const std::string& address, const std::string& errorMessage) override;
};

} // namespace Zulmar
