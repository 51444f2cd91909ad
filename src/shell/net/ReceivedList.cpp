/*
 * Queues received bytes in batches and cuts them into records only when drained. Drain holds the
 * lock throughout, and because the lock is recursive, the dispatched code may call Append or Clear
 * on the same thread.
 */
#include "shell/net/ReceivedList.h"

#include "shell/net/Packet.h"

namespace Zulmar::Network
{

// Never freed: a pool thread may still complete a read while the process exits.
ReceivedList& ReceivedList::Shared()
{
    static auto* const list = new ReceivedList;
    return *list;
}

void ReceivedList::Append(std::shared_ptr<NetworkClient> client, Engine::Bytes frames)
{
    const auto lock = Lock();
    // Drain reads a frame length from the front batch without testing for emptiness, so an empty
    // batch must never get in.
    if (!frames.empty())
        m_RecvPackets.push_back({std::move(client), std::move(frames)});
}

void ReceivedList::Clear()
{
    const auto lock = Lock();
    m_RecvPackets.clear();
    // Tells a running Drain that the list was cleared, even if something has been appended since
    // and the list is no longer empty.
    ++m_clearCount;
}

void ReceivedList::Drain(void (*dispatch)(const MessageRecvData&))
{
    const auto lock = Lock();
    MessageRecvData record;
    for (const std::uint64_t clearCount = m_clearCount; clearCount == m_clearCount && !m_RecvPackets.empty();)
    {
        Batch& batch = m_RecvPackets.front();
        const Engine::ByteView rest = Engine::ByteView(batch.frames).subspan(batch.dispatched);
        // For a batch of 60 bytes holding frames of 25 and 35, the first pass takes 25 and leaves
        // `dispatched` at 25. The second finds 35 left, takes them all and pops the batch.
        const Engine::ByteView frame = rest.first(ReadFrameLength(rest));
        ReadFrame(frame, record);
        record.Client = batch.client;
        batch.dispatched += frame.size();
        if (frame.size() == rest.size())
            m_RecvPackets.pop_front();
        // Must come last. `dispatch` may clear the list and destroy the batch, and if it throws,
        // this record is already taken off and is not delivered again.
        dispatch(record);
    }
}

} // namespace Zulmar::Network
