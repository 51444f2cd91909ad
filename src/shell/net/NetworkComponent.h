#pragma once

#include "engine/base/Delegate.h"
#include "framework/core/Service.h"
#include "shell/net/MessageID.h"
#include "shell/net/NetworkClient.h"

namespace google::protobuf
{
class MessageLite;
}

namespace Zulmar::Network
{

/// The game's named TCP channels, and the listeners to which it hands what they receive, once a frame.
///
///     NetworkComponent::AddListener(LoginReply, {this, &Lobby::OnLoginReply});
///     GameEntry::Network->ConnectServer(ip, port, "GameMain", [request](bool connected) {
///         if (connected)
///             NetworkComponent::SendPB3("GameMain", LoginRequest, request);
///     });
///
/// The connect callback runs on a pool thread, where GameEntry::Network may not be read. What it needs is therefore
/// static, and marked for any thread; all else is for the main thread. Nothing here outlives a restart.
class NetworkComponent : public Framework::Service
{
public:
    using Listener = Engine::Delegate<void(const MessageRecvData&)>;

    /// The channel that the shell itself uses.
    static const std::string GameClientName;

    /// Called after each record's listeners, even when there were none or one failed.
    static Engine::Delegate<void(MessageID)> DispatchPacketPostHandler;

    // Two slots for the hot-update module, which the shell never calls.
    static Engine::Delegate<void(MessageID)> SendHandler;
    Engine::Action OnSendHeartMsgHandler;

    /// Starts connecting the channel `name`. A channel that exists keeps the address it was made with, and one that
    /// is connecting or connected goes on as it is: only its callback becomes `onConnect`.
    void ConnectServer(const std::string& ip, int port, const std::string& name, Callback onConnect);

    /// The target id of every packet from now on.
    void SetRoleID(std::uint64_t uGuid);

    /// Drops the queued records of every channel.
    void ClearData();

    /// Dispatches the queued records. The component does this once a frame.
    void Execute();

    /// Closes and forgets every channel.
    void Dispose();

    /// Listeners for StatusMessageID hear the statuses of every channel. A record lasts for the call: copy it to
    /// keep it. An error from a listener is logged, and keeps that record from the listeners after it.
    static void AddListener(int id, Listener handle);
    static void AddListener(MessageID id, Listener handle) { AddListener(static_cast<int>(id), std::move(handle)); }
    static void RemoveListener(int id, const Listener& handle);
    static void RemoveListener(MessageID id, const Listener& handle) { RemoveListener(static_cast<int>(id), handle); }

    // From here on: any thread.

    /// Closes a channel without a status, and drops the queued records of every channel. It stays registered.
    static void Close(const std::string& name);

    static bool IsConnectOK(const std::string& clientName);

    /// Empty, with a log line, when there is no such channel.
    static std::shared_ptr<NetworkClient> GetNetworkChannelByName(const std::string& name);

    /// An unknown channel is ignored; one that is not connected raises ECS_TCP_NO_CONNNECT and sends nothing.
    static void SendPB3(const std::string& name, MessageID messageID, const google::protobuf::MessageLite& obj);
    static void SendPB3(const std::string& name, int messageID, const google::protobuf::MessageLite& obj);

    /// One whole packet. The user data is accepted and written as 0.
    static Engine::Bytes PackPB3(int messageID, const google::protobuf::MessageLite& obj, std::uint64_t u64TargetID,
                                 std::uint32_t dwUserData);

    /// Appends the header for a body of `bodyLength` bytes to `packet`. Always true.
    static bool MakePacketHeader(Engine::Bytes& packet, int messageID, std::uint64_t u64Target,
                                 std::uint32_t bodyLength);
    static void WriteUInt16(Engine::Bytes& packet, std::uint16_t v);
    static void WriteUInt32(Engine::Bytes& packet, std::uint32_t v);
    static void WriteUInt64(Engine::Bytes& packet, std::uint64_t v);

    /// Queues one whole frame as if `client` had read it. Throws FormatError when the bytes are not that.
    static void Recv(const std::shared_ptr<NetworkClient>& client, Engine::ByteView bytes);

    /// Queues a status notification and, for the outcome of an attempt, calls the client's connect callback.
    static void NotifyNetworkStauts(const std::shared_ptr<NetworkClient>& client, EConnectStatus status);

private:
    void OnFrame() override { Execute(); }
    void OnShutdown() override;
};

} // namespace Zulmar::Network
