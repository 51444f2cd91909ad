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

    /// `frames` is any number of whole frames, one after another, whose lengths have been checked.
    void Append(std::shared_ptr<NetworkClient> client, Engine::Bytes frames);

    void Clear();

    /// Hands each record to `dispatch` once, in order, with the lock held. What `dispatch` appends is part of the
    /// same walk. Clearing the list ends the walk, and what is appended after that waits for the next.
    void Drain(void (*dispatch)(const MessageRecvData&));

private:
    // Records wait as the frames they came in, a read at a time, so that a record costs no allocation of its own.
    struct Batch
    {
        std::shared_ptr<NetworkClient> client;
        Engine::Bytes frames;
        std::size_t dispatched = 0; ///< In bytes, and less than all of them.
    };

    std::recursive_mutex m_mutex;
    std::deque<Batch> m_RecvPackets;
    std::uint64_t m_clearCount = 0;
};

} // namespace Zulmar::Network
