#pragma once

#include "framework/resource/ResourceCallbacks.h"
#include "framework/resource/ResourceEvents.h"
#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// Fetches the resources that a check has counted, from the package or from a server, and keeps the progress bar and
/// its status line. It leaves the bar shown or hidden as it finds it. The unpack check hides it; the SDK login shows it
/// again, and so do the start and the failure of the start-up video, whenever they come. A full unpack has no SDK
/// login, so its copy and its download show the status line alone, unless the video starts or fails meanwhile.
class TransferProcedure : public StartupProcedure
{
public:
    /// For the check that comes before: leaves its counts in the machine's named data.
    static void LeaveCounts(Framework::StateMachine& machine, const Framework::ResourceCheckResult& counts);

protected:
    /// The two transfers word their log lines differently.
    struct LogLines
    {
        std::string_view start;
        std::string_view complete;
        std::string_view completeWithErrors;

        // Of an event that does not fit what is known of its resource, whose name is {0}.
        std::string_view strayStart;
        std::string_view strayChange;
        std::string_view straySuccess;
        std::string_view strayFailure;

        std::string_view failure; ///< Name, address, error and retry count.

        void (*writeStrayEnd)(std::string_view line); ///< For a stray success or failure.
        void (*writeError)(std::string_view line);    ///< For what was given up.
    };

    explicit TransferProcedure(const LogLines& lines) : m_lines(lines) {}

    /// Takes the counts out of the named data. An override calls this one first.
    void Enter() override;

    /// Fetches what has not arrived yet.
    void StartUpdateResources();

    /// The status line when `done` of `total` bytes are there, which is the share `progress`.
    virtual std::string DescribeProgress(std::int64_t done, std::int64_t total, float progress) const = 0;
    virtual void OnAllArrived() = 0;

    /// The retry button of a transfer that ended with errors.
    virtual void Retry() = 0;

private:
    void OnResourceUpdateStart(const Framework::ResourceUpdateStartEventArgs& e);
    void OnResourceUpdateChanged(const Framework::ResourceUpdateChangedEventArgs& e);
    void OnResourceUpdateSuccess(const Framework::ResourceUpdateSuccessEventArgs& e);
    void OnResourceUpdateFailure(const Framework::ResourceUpdateFailureEventArgs& e);
    void OnUpdateResourcesComplete(bool result);

    /// Refreshes the bar. False, with nothing changed, for a resource that has not started.
    bool SetLength(const std::string& name, std::int32_t length);

    LogLines m_lines;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    std::map<std::string, std::int32_t> m_UpdateLengthData; ///< The bytes done of each resource that has started.
    std::int64_t m_doneLength = 0;                          ///< Their sum.
};

} // namespace Zulmar
