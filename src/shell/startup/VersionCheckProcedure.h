#pragma once

#include "shell/startup/RequestProcedure.h"

namespace Framework
{
struct ResourceCheckResult;
}

namespace Zulmar
{

/// The two decisions that the version checks are made of: whether the application is too old, and whether its
/// resources are. A request that fails, or whose answer cannot be read, offers a retry of that request alone.
class VersionCheckProcedure : public RequestProcedure
{
protected:
    /// The checks word some log lines differently. Each is followed by an address, but for the last.
    struct LogLines
    {
        std::string_view buildInfoRequest;
        std::string_view recordRequest;
        std::string_view recordFailure;
        std::string_view noDownloadUrl;

        /// Whether the line of a due hot update gives the local game version as the newest, which it equals.
        bool hotUpdateRepeatsGameVersion = false;
    };

    explicit VersionCheckProcedure(const LogLines& lines) : m_lines(lines) {}

    void RequestBuildInfo();
    void ShowBuildInfoFailure(const std::string& address);

    /// Stores the build info, and answers whether the application may go on. If not, the forced update follows, or
    /// the failure dialog when there is nowhere to send the player.
    bool AcceptBuildInfo(const BuildInfoBackground& info);

    /// By the stored build info: fetches the remote record, or goes on to a repair, or checks what is installed.
    void DecideHotUpdate();
    void OnRemoteRecord(const std::string& address, std::string_view text);
    void ShowRemoteRecordFailure(const std::string& address);

    /// Makes the installed resources loadable. The preload follows, whatever the check counts, unless they turn out
    /// to be older than the local record said and so make a hot update due.
    void CheckInstalledResources();
    virtual void OnCheckResourcesComplete(const Framework::ResourceCheckResult& result);

private:
    void StartHotUpdate();
    void RequestRemoteRecord();

    LogLines m_lines;
};

} // namespace Zulmar
