/*
 * Finds TCP channels by name, sends protobuf messages through them and hands what they received to
 * listeners registered by message id. Incoming records wait in ReceivedList until Execute drains
 * it once a frame through DispatchPacket, so listeners run on the thread that calls Execute.
 * Outgoing messages go from SendPB3 through PackPB3 into the channel's own queue. The channel
 * table has a mutex and the role id is atomic, because sending is open to any thread. The listener
 * map has no lock, so adding, removing and dispatching must stay on the main thread.
 */
#include "shell/net/NetworkComponent.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Signal.h"
#include "shell/core/GMDebug.h"
#include "shell/net/Packet.h"
#include "shell/net/ReceivedList.h"

#include <google/protobuf/message_lite.h>

#include <map>
#include <unordered_map>

namespace Zulmar::Network
{

ENGINE_REGISTER_TYPE(NetworkComponent);

const std::string NetworkComponent::GameClientName = "GameMain";
Engine::Delegate<void(MessageID)> NetworkComponent::DispatchPacketPostHandler;
Engine::Delegate<void(MessageID)> NetworkComponent::SendHandler;

namespace
{

// The mutex covers only the map itself and is never held while a client is called. Callers get a
// shared_ptr, so a client they have found stays alive even if TakeAll empties the table a moment
// later.
class ChannelTable
{
public:
    using Clients = std::map<std::string, std::shared_ptr<NetworkClient>>;

    std::shared_ptr<NetworkClient> Find(const std::string& name) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_Clients.find(name);
        return found == m_Clients.end() ? nullptr : found->second;
    }

    void Add(const std::string& name, std::shared_ptr<NetworkClient> client)
    {
        const std::lock_guard lock(m_mutex);
        // emplace keeps an existing entry and drops the new client. ConnectServer therefore calls
        // Find first, and because the two calls lock separately it must stay on one thread.
        m_Clients.emplace(name, std::move(client));
    }

    Clients TakeAll()
    {
        const std::lock_guard lock(m_mutex);
        // The old map moves out whole, so the caller can close its clients without holding the
        // mutex.
        return std::exchange(m_Clients, {});
    }

    bool IsEmpty() const
    {
        const std::lock_guard lock(m_mutex);
        return m_Clients.empty();
    }

private:
    mutable std::mutex m_mutex;
    Clients m_Clients;
};

// Never freed: a connect callback may still run while the process exits.
ChannelTable& Channels()
{
    static auto* const table = new ChannelTable;
    return *table;
}

struct MessageCallbackData
{
    int ID = 0;
    Engine::Signal<void(const MessageRecvData&)> Handler;
};

std::unordered_map<int, MessageCallbackData> m_MessageDispatchs;
// SetRoleID writes this on the main thread while SendPB3 may read it on a pool thread.
std::atomic<std::uint64_t> m_uRoleID = 0;

// These are statics, which no component instance resets when it goes away. Without this hook,
// listeners and the role id of the previous run would still be in force in the next one. The
// channels are not touched here, since OnShutdown closes them.
const Engine::RestartHook s_forgetListeners(
    []
    {
        m_MessageDispatchs.clear();
        m_uRoleID = 0;
        NetworkComponent::DispatchPacketPostHandler = nullptr;
        NetworkComponent::SendHandler = nullptr;
        ReceivedList::Shared().Clear();
    });

// Runs one piece of dispatch work and turns an ordinary exception into a log line with the message
// id. The FatalError clause has to come first, so that such an error leaves the frame instead of
// being logged and forgotten.
template <class Work>
void ReportingErrorsOf(int id, Work work)
{
    try
    {
        work();
    }
    catch (const Engine::FatalError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(Engine::Format("id:{0}:{1}", id, error.what()));
    }
}

// The listeners and the post handler are guarded separately, so a listener that throws does not
// keep the post handler from running.
void DispatchPacket(const MessageRecvData& recv)
{
    const auto id = static_cast<MessageID>(recv.MsgID);
    if (GMDebug::IsLogging())
        GMDebug::Log("Receive Message ID : " + NameOf(id));
    // find is used rather than the index operator, so an id nobody listens to gets no empty entry.
    if (const auto found = m_MessageDispatchs.find(recv.MsgID); found != m_MessageDispatchs.end())
        ReportingErrorsOf(recv.MsgID, [&] { found->second.Handler(recv); });
    ReportingErrorsOf(recv.MsgID, [&] { NetworkComponent::DispatchPacketPostHandler(id); });
}

void CloseChannel(const std::string& name, NetworkClient& client)
{
    // Must be cleared before Close, or ending the connection could still raise a status.
    client.m_bNotify = false;
    client.Close();
    // Comes after Close so that what was queued up to then goes too. It empties the list for the
    // other channels as well.
    ReceivedList::Shared().Clear();
    GMDebug::Log("[Network] 当前tcp名字: " + name + "，关闭链接 ！！！");
}

} // namespace

void NetworkComponent::ConnectServer(const std::string& ip, int port, const std::string& name, Callback onConnect)
{
    if (IsShutDown())
        return;
    std::shared_ptr<NetworkClient> client = Channels().Find(name);
    if (client)
        GMDebug::Log("[Network] ConnectServer: Connect To Sever , Close Old TcpClient Frist!");
    else
    {
        // The address is handed over only here. If a name is first used with port 7000 and later
        // with 7001, the second call finds the existing client and goes on with 7000. Only
        // Dispose, which empties the table, makes room for a new address.
        client = std::make_shared<NetworkClient>(ip, port);
        client->ClientName = name;
        client->IsAllowReconnect = true;
        // The client has to be in the table before Connect, because the connect callback may call
        // SendPB3, which looks the channel up by name.
        Channels().Add(name, client);
    }
    GMDebug::Log("[Network] 当前tcp名字: " + name + "，发起链接 ！！！");

    // Holding the list keeps an attempt under way from ending in between: it hands its outcome to the new callback.
    const auto listLock = ReceivedList::Shared().Lock();
    client->OnConnectSuccess = std::move(onConnect);
    client->Connect();
}

// The id is written into a packet when it is packed, so packets already handed to a channel keep
// the earlier one.
void NetworkComponent::SetRoleID(std::uint64_t uGuid)
{
    m_uRoleID = uGuid;
}

void NetworkComponent::ClearData()
{
    ReceivedList::Shared().Clear();
}

// Drain holds the list's lock while listeners run, so a slow listener also holds up the threads
// that want to append.
void NetworkComponent::Execute()
{
    ReceivedList::Shared().Drain(DispatchPacket);
}

void NetworkComponent::Dispose()
{
    ClearData();
    GMDebug::Log("杀掉进程，调用 NetworkComponent.OnClose");
    // The table is emptied before the first client is closed, so from then on a lookup by name no
    // longer finds these channels, and a later ConnectServer makes new ones.
    for (const auto& [name, client] : Channels().TakeAll())
    {
        // A connect callback that is running right now must not bring it back.
        client->IsAllowReconnect = false;
        CloseChannel(name, *client);
    }
}

// The list is cleared even when no channel is left, as Recv can queue records for a client that is
// not in the table.
void NetworkComponent::OnShutdown()
{
    ClearData();
    if (!Channels().IsEmpty())
        Dispose();
}

void NetworkComponent::AddListener(int id, Listener handle)
{
    MessageCallbackData& listeners = m_MessageDispatchs[id];
    listeners.ID = id;
    listeners.Handler.Add(std::move(handle));
}

// An id without listeners is ignored. The entry goes with its last listener: of two listeners for
// an id, removing the first leaves a count of 1, and removing the second erases the entry.
void NetworkComponent::RemoveListener(int id, const Listener& handle)
{
    const auto found = m_MessageDispatchs.find(id);
    if (found == m_MessageDispatchs.end())
        return;
    found->second.Handler.Remove(handle);
    if (found->second.Handler.Count() == 0)
        m_MessageDispatchs.erase(found);
}

void NetworkComponent::Close(const std::string& name)
{
    // An empty name closes nothing. The entry stays in the table, so a later ConnectServer with
    // this name reuses the same client.
    if (const std::shared_ptr<NetworkClient> client = name.empty() ? nullptr : Channels().Find(name))
        CloseChannel(name, *client);
}

bool NetworkComponent::IsConnectOK(const std::string& clientName)
{
    const std::shared_ptr<NetworkClient> client = Channels().Find(clientName);
    return client && client->IsConnectOK();
}

std::shared_ptr<NetworkClient> NetworkComponent::GetNetworkChannelByName(const std::string& name)
{
    std::shared_ptr<NetworkClient> client = Channels().Find(name);
    if (!client)
        GMDebug::LogError("Can't Find Network Channel Named:" + name);
    return client;
}

void NetworkComponent::SendPB3(const std::string& name, MessageID messageID, const google::protobuf::MessageLite& obj)
{
    SendPB3(name, static_cast<int>(messageID), obj);
}

void NetworkComponent::SendPB3(const std::string& name, int messageID, const google::protobuf::MessageLite& obj)
{
    const std::shared_ptr<NetworkClient> client = Channels().Find(name);
    if (!client)
        return;
    if (!client->IsConnectOK())
    {
        GMDebug::Log("[Network] m_Client IsConnect False");
        // The message is dropped, not kept for a later connection. The caller learns of it only
        // through the status.
        NotifyNetworkStauts(client, EConnectStatus::ECS_TCP_NO_CONNNECT);
        return;
    }
    // The test spares building the text when logging is off.
    if (GMDebug::IsLogging())
        GMDebug::Log(Engine::Format("[Network] Send Message ID : {0}{1}", NameOf(MessageID{messageID}), messageID));
    client->AddPacket(PackPB3(messageID, obj, m_uRoleID, 0));
}

// Builds header and body in one buffer. For a body of 10 bytes it reserves 22 + 10 = 32, appends
// the 22 header bytes, grows to 32 and serialises the body from offset 22. The last parameter is
// unnamed because the header's user data is written as 0.
Engine::Bytes NetworkComponent::PackPB3(int messageID, const google::protobuf::MessageLite& obj,
                                        std::uint64_t u64TargetID, std::uint32_t)
{
    // This call also caches the sizes that SerializeWithCachedSizesToArray relies on, so `obj`
    // must not change between the two.
    const std::size_t bodyLength = obj.ByteSizeLong();
    Engine::Bytes packet;
    packet.reserve(HeadLength + bodyLength);
    MakePacketHeader(packet, messageID, u64TargetID, static_cast<std::uint32_t>(bodyLength));
    // The serialiser writes to raw memory and does not grow the buffer, so the room for the body
    // must exist first.
    packet.resize(HeadLength + bodyLength);
    obj.SerializeWithCachedSizesToArray(reinterpret_cast<std::uint8_t*>(packet.data() + HeadLength));
    return packet;
}

// `bodyLength` excludes the header, which AppendHeader adds itself. As the bytes are appended,
// `packet` must be empty for the header to come first.
bool NetworkComponent::MakePacketHeader(Engine::Bytes& packet, int messageID, std::uint64_t u64Target,
                                        std::uint32_t bodyLength)
{
    AppendHeader(packet, messageID, u64Target, bodyLength);
    return true;
}

// The width comes from the parameter's type, so the value widened to 64 bits still yields two
// bytes here.
void NetworkComponent::WriteUInt16(Engine::Bytes& packet, std::uint16_t v)
{
    AppendLittleEndian(packet, v, sizeof v);
}

void NetworkComponent::WriteUInt32(Engine::Bytes& packet, std::uint32_t v)
{
    AppendLittleEndian(packet, v, sizeof v);
}

void NetworkComponent::WriteUInt64(Engine::Bytes& packet, std::uint64_t v)
{
    AppendLittleEndian(packet, v, sizeof v);
}

void NetworkComponent::Recv(const std::shared_ptr<NetworkClient>& client, Engine::ByteView bytes)
{
    // The size is tested first because ReadFrameLength reads from inside the header. Two frames in
    // one call are refused too, as the first one's length is less than the total.
    if (bytes.size() < HeadLength || ReadFrameLength(bytes) != bytes.size())
        throw Engine::FormatError(Engine::Format("These {0} bytes are not one whole frame.", bytes.size()));
    // The bytes are copied, so the view need only last for the call.
    ReceivedList::Shared().Append(client, {bytes.begin(), bytes.end()});
}

void NetworkComponent::NotifyNetworkStauts(const std::shared_ptr<NetworkClient>& client, EConnectStatus status)
{
    // The list's lock is taken here and passed on to Raise, which keeps the required order: the
    // list's lock first, then the client's.
    if (client)
        client->Raise(status, ReceivedList::Shared().Lock());
}

} // namespace Zulmar::Network
