#include "shell/net/ReceivedList.h"

namespace Zulmar::Network
{

// Never freed: a pool thread may still complete a read while the process exits.
ReceivedList& ReceivedList::Shared()
{
    static auto* const list = new ReceivedList;
    return *list;
}

void ReceivedList::Append(MessageRecvData record)
{
    std::vector<MessageRecvData> batch;
    batch.push_back(std::move(record));
    Append(std::move(batch));
}

void ReceivedList::Append(std::vector<MessageRecvData> records)
{
    const auto lock = Lock();
    if (!records.empty())
        m_RecvPackets.push_back(std::move(records));
}

void ReceivedList::Clear()
{
    const auto lock = Lock();
    m_RecvPackets.clear();
    m_dispatched = 0;
    ++m_clearCount;
}

void ReceivedList::Drain(void (*dispatch)(const MessageRecvData&))
{
    const auto lock = Lock();
    for (const std::uint64_t clearCount = m_clearCount; clearCount == m_clearCount && !m_RecvPackets.empty();)
    {
        std::vector<MessageRecvData>& batch = m_RecvPackets.front();
        const MessageRecvData record = std::move(batch[m_dispatched]);
        if (++m_dispatched == batch.size())
        {
            m_RecvPackets.pop_front();
            m_dispatched = 0;
        }
        dispatch(record);
    }
}

} // namespace Zulmar::Network
