#pragma once

#include "shell/startup/RequestProcedure.h"
#include "shell/startup/TransferProcedure.h"

// On a first run, and after the application was updated, these make the writable folder match the package. They
// use the update machinery, with the package as the download base. The local version file is written last, so an
// unpack that is cut short starts over.
namespace Zulmar
{

/// Reads the packaged version record, and decides whether an unpack is due.
class ProcedureStreamingAssetsCheckVersion final : public RequestProcedure
{
public:
    static bool IsLocalUseOldVersion(const VersionInfo& localInfo, const VersionInfo& remoteInfo);

private:
    void Enter() override;
    void OnAnswer(const std::string& address, std::string_view text) override;
    void OnRequestFailure(const std::string& address, const std::string& errorMessage) override;
};

/// Empties the writable folder and copies the version list. With packed resources in use, that is all.
class ProcedureStreamingAssetsUpdateVersion final : public StartupProcedure
{
    void Enter() override { CopyList(); }
    void CopyList();
    void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
    void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
};

/// Counts what must be copied.
class ProcedureStreamingAssetsCheckResources final : public StartupProcedure
{
    void Enter() override;
    void OnCheckResourcesComplete(const Framework::ResourceCheckResult& result);
};

/// Copies it, showing a percentage.
class ProcedureStreamingAssetsUpdateResources final : public TransferProcedure
{
public:
    ProcedureStreamingAssetsUpdateResources();

private:
    void Enter() override;
    void Update() override;
    std::string DescribeProgress(std::int64_t done, std::int64_t total, float progress) const override;
    void OnAllArrived() override;
    void Retry() override { StartUpdateResources(); }

    bool m_UpdateResourcesComplete = false;
};

} // namespace Zulmar
