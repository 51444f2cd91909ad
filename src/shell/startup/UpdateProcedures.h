#pragma once

#include "shell/startup/TransferProcedure.h"

// A hot update or a repair, from the download base that a version check has set. The local version record changes
// only when every resource is there.
namespace Zulmar
{

/// Downloads the version list that the remote record describes.
class ProcedureUpdateVersion final : public StartupProcedure
{
    void Enter() override { RequestList(); }
    void RequestList();
    void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
    void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
};

/// Counts what must be downloaded. After a repair restart it hashes every file.
class ProcedureCheckResources final : public StartupProcedure
{
    void Enter() override;
    void OnCheckResourcesComplete(const Framework::ResourceCheckResult& result);
};

/// Downloads it, behind the network gate.
class ProcedureUpdateResources final : public TransferProcedure
{
public:
    ProcedureUpdateResources();

private:
    void Enter() override;
    void OnCheckNewwork(int count);
    std::string DescribeProgress(std::int64_t done, std::int64_t total, float progress) const override;
    void OnAllArrived() override;
    void Retry() override;
};

} // namespace Zulmar
