/*
 * Connects to the game server, sends the package name and version, and sets flags in GameEntry
 * from the state in the reply. The connect callback works on a shared Attempts object and never on
 * the procedure; what it passes back is m_IsShowNotice, which Update polls. Enter adds the reply
 * listener before it connects, so that no answer can come unheard, and Leave removes it and closes
 * the channel.
 */
#include "shell/startup/ProcedureCheckVerify.h"

#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/net/Messages.pb.h"
#include "shell/net/NetworkComponent.h"
#include "shell/net/Parser.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UnpackProcedures.h"

namespace Zulmar
{

using namespace Engine;
using Network::MessageID;
using Network::NetworkComponent;

ZULMAR_REGISTER_PROCEDURE(ProcedureCheckVerify);

/// All that the connect callback touches. It runs on a pool thread, one attempt after another, and may outlive the
/// procedure.
struct ProcedureCheckVerify::Attempts
{
    // Reconnections after the first attempt, so 11 attempts can fail: the tenth failure raises
    // m_ConnectTimes from 9 to 10, and the eleventh finds it at 10 and gives up.
    static constexpr int MaxReconnections = 10;

    void SendRequest() const
    {
        Network::MSG_PackageVersionRq request;
        request.set_packagename(packageName);
        request.set_version(version);
        NetworkComponent::SendPB3(channel, MessageID::MSG_PackageVersionRq, request);
        GMDebug::LogError("[Network] to send check verify message , name = " + packageName + " version = " + version);
    }

    void ReconnectOrGiveUp()
    {
        if (m_ConnectTimes >= MaxReconnections)
        {
            m_IsShowNotice = true;
            NetworkComponent::Close(channel);
            return;
        }
        // Counted first: the next attempt may end on another thread before Reconnect returns.
        ++m_ConnectTimes;
        GMDebug::LogError(Format("[Network] to reconnect server , name = {0} times = {1}", channel, m_ConnectTimes));
        if (const auto client = NetworkComponent::GetNetworkChannelByName(channel))
            client->Reconnect();
    }

    // These three are copied when Enter makes the object, so that SendRequest does not read
    // GameEntry from the pool thread.
    const std::string channel = NetworkComponent::GameClientName;
    const std::string packageName = GameEntry::PackageName;
    const std::string version = GameEntry::AppVersion;
    std::int16_t m_ConnectTimes = 0;
    // Atomic because the callback sets it on a pool thread while Update reads it.
    std::atomic<bool> m_IsShowNotice = false;
};

void ProcedureCheckVerify::Enter()
{
    m_attempts = std::make_shared<Attempts>();
    NetworkComponent::AddListener(MessageID::MSG_PackageVersionRs, {this, &ProcedureCheckVerify::OnReply});
    Connect();
}

void ProcedureCheckVerify::Update()
{
    // The exchange clears the flag in the same step, so giving up shows one notice and not one in
    // every frame.
    if (m_attempts->m_IsShowNotice.exchange(false))
        ShowNotice("连接审核服失败，请稍后重试", &ProcedureTools::QuitGame);
}

void ProcedureCheckVerify::Leave()
{
    NetworkComponent::RemoveListener(MessageID::MSG_PackageVersionRs, {this, &ProcedureCheckVerify::OnReply});
    NetworkComponent::Close(m_attempts->channel);
}

void ProcedureCheckVerify::Connect()
{
    // The notice's button runs Connect again, so the player can try as often as it takes, and none
    // of these tries counts as a reconnection.
    if (Device::Current().reachability == NetworkReachability::NotReachable)
    {
        ShowNotice("请确认打开网络", {this, &ProcedureCheckVerify::Connect});
        return;
    }
    // The lambda holds the shared pointer and not `this`, so the attempts live as long as the
    // callback does.
    const auto onConnect = [attempts = m_attempts](bool connected)
    {
        if (connected)
            attempts->SendRequest();
        else
            attempts->ReconnectOrGiveUp();
    };
    const ServerData& server = GameEntry::CurServerData;
    GameEntry::Network->ConnectServer(server.ip, server.port, m_attempts->channel, onConnect);
    GMDebug::LogError(
        Format("[Network] to connect server , name={0} ip={1} port={2}", m_attempts->channel, server.ip, server.port));
}

void ProcedureCheckVerify::OnReply(const Network::MessageRecvData& record)
{
    const int state = Network::Parser<Network::MSG_PackageVersionRs>::ParseFrom(record.Data).state();
    // Any state but 1 clears IsVerify and leaves the two flags below as they were. The next
    // procedure is the same either way.
    GameEntry::IsVerify = state == 1;
    if (GameEntry::IsVerify)
    {
        GameEntry::IsUnlockAllFunction = true;
        GameEntry::IsUseGuide = false;
    }
    ChangeOnNextUpdate<ProcedureStreamingAssetsCheckVersion>();
    GMDebug::LogError(Format("[Network] set IsVerify from state = {0}", state));
}

} // namespace Zulmar
