#pragma once

#include "shell/net/MessageRecvData.h"

#include <deque>
#include <mutex>

namespace Zulmar::Network
{

/// The records that all clients have queued for the main thread. Any thread may use it.
///
/// Its lock is re-entrant, and is taken before a client's own, never after.
class ReceivedList
{
public:
    static ReceivedList& Shared();

    /// Keeps every other thread from appending, clearing or draining.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }

    void Append(MessageRecvData record);

    /// Moves the records of one read to the end.
    void Append(std::vector<MessageRecvData> records);

    void Clear();

    /// Hands each record to `dispatch` once, in order, with the lock held. What `dispatch` appends is part of the
    /// same walk. Clearing the list ends the walk, and what is appended after that waits for the next.
    void Drain(void (*dispatch)(const MessageRecvData&));

private:
    std::recursive_mutex m_mutex;
    std::deque<std::vector<MessageRecvData>> m_RecvPackets; ///< In batches, none of them empty.
    std::size_t m_dispatched = 0;                           ///< Of the first batch.
    std::uint64_t m_clearCount = 0;
};

} // namespace Zulmar::Network
