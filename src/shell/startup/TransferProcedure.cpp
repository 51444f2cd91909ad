/*
 * Adds the progress of single resources up into one bar. LeaveCounts stores the totals of a check,
 * Enter takes them out, resets the sums and listens, and StartUpdateResources sets the transfer
 * going. The events then feed SetLength, which keeps m_doneLength equal to the sum of the map,
 * until OnUpdateResourcesComplete either calls OnAllArrived or offers a retry.
 */
#include "shell/startup/TransferProcedure.h"

#include "engine/base/Format.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr const char* ResourceCountKey = "UpdateResourceCount";
constexpr const char* CompressedLengthKey = "UpdateResourceTotalCompressedLength";

} // namespace

void TransferProcedure::LeaveCounts(Framework::StateMachine& machine, const Framework::ResourceCheckResult& counts)
{
    machine.SetData(ResourceCountKey, counts.updateCount);
    machine.SetData(CompressedLengthKey, counts.updateTotalCompressedLength);
}

void TransferProcedure::Enter()
{
    m_UpdateTotalCompressedLength = Machine().GetData<std::int64_t>(CompressedLengthKey);
    // Both values are taken out, though only the length is used here, so LeaveCounts has to run
    // again before the next entry.
    Machine().RemoveData(CompressedLengthKey);
    Machine().RemoveData(ResourceCountKey);
    m_UpdateLengthData.clear();
    m_doneLength = 0;

    Listen(&TransferProcedure::OnResourceUpdateStart);
    Listen(&TransferProcedure::OnResourceUpdateChanged);
    Listen(&TransferProcedure::OnResourceUpdateSuccess);
    Listen(&TransferProcedure::OnResourceUpdateFailure);
}

void TransferProcedure::StartUpdateResources()
{
    GMDebug::Log(m_lines.start);
    GameEntry::Resource->UpdateResources({this, &TransferProcedure::OnUpdateResourcesComplete});
}

void TransferProcedure::OnResourceUpdateStart(const Framework::ResourceUpdateStartEventArgs& e)
{
    // A new entry of 0 leaves the sum as it is, so the bar needs no refresh. For a name already in
    // the map emplace changes nothing and reports false, and the resource's bytes are then set
    // back to 0 so that they do not count twice.
    if (m_UpdateLengthData.emplace(e.name, 0).second)
        return;
    GMDebug::LogWarning(Format(m_lines.strayStart, e.name));
    SetLength(e.name, 0);
}

void TransferProcedure::OnResourceUpdateChanged(const Framework::ResourceUpdateChangedEventArgs& e)
{
    if (!SetLength(e.name, e.currentLength))
        GMDebug::LogWarning(Format(m_lines.strayChange, e.name));
}

void TransferProcedure::OnResourceUpdateSuccess(const Framework::ResourceUpdateSuccessEventArgs& e)
{
    if (!SetLength(e.name, e.compressedLength))
        m_lines.writeStrayEnd(Format(m_lines.straySuccess, e.name));
}

void TransferProcedure::OnResourceUpdateFailure(const Framework::ResourceUpdateFailureEventArgs& e)
{
    const std::string line = Format(m_lines.failure, e.name, e.downloadUri, e.errorMessage, e.retryCount);
    // Once the retries are used up, the entry stays in the map and its bytes in the sum. Before
    // that, the bytes are taken back and the entry is erased, so that the start of the next try is
    // not taken for a stray one.
    if (e.retryCount >= e.totalRetryCount)
    {
        m_lines.writeError(line);
        return;
    }
    GMDebug::Log(line);
    if (!SetLength(e.name, 0))
        m_lines.writeStrayEnd(Format(m_lines.strayFailure, e.name));
    // Erased only after SetLength, which needs the entry to know how many bytes to subtract.
    m_UpdateLengthData.erase(e.name);
}

// The dialog waits for the end of the transfer. Any sooner, the progress of the other resources would hide it, and
// its retry would overlap them.
void TransferProcedure::OnUpdateResourcesComplete(bool result)
{
    if (result)
    {
        OnAllArrived();
        GMDebug::Log(m_lines.complete);
    }
    else
    {
        m_lines.writeError(m_lines.completeWithErrors);
        ShowRetryOrQuit({this, &TransferProcedure::Retry});
    }
}

bool TransferProcedure::SetLength(const std::string& name, std::int32_t length)
{
    const auto entry = m_UpdateLengthData.find(name);
    if (entry == m_UpdateLengthData.end())
        return false;
    // The exchange stores the new length and returns the old one, so the sum moves by the
    // difference: going from 300 to 500 adds 200, and going back to 0 subtracts 500.
    m_doneLength += std::int64_t{length} - std::exchange(entry->second, length);

    const std::int64_t total = m_UpdateTotalCompressedLength;
    // A total of 0 counts as complete, which also keeps the division from a zero divisor.
    const float progress = total > 0 ? static_cast<float>(m_doneLength) / static_cast<float>(total) : 1;
    GameEntry::StartupForm()->ShowUpdateResourceProgress(progress, DescribeProgress(m_doneLength, total, progress));
    return true;
}

} // namespace Zulmar
