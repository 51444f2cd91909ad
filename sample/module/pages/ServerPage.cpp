/*
 * Connects to the game server on request, sends one question and shows the answer. Ask opens the
 * channel, the status message leads to OnStatus, which sends the request, and OnReply shows the
 * result and closes the channel. The listeners live from Open to Close, so replies reach the page
 * only while it is open.
 */
#include "../Page.h"
#include "engine/ui/Text.h"
#include "shell/core/GameEntry.h"
#include "shell/net/Messages.pb.h"
#include "shell/net/NetworkComponent.h"
#include "shell/net/Parser.h"

namespace Zulmar::Hotfix
{

using namespace Engine;
using namespace Network;

/// Asks the game server whether this package is under review.
class ServerPage : public Page
{
    // Connecting, checking, sending and closing must all use this same name, since it selects the
    // connection.
    static constexpr const char* Channel = "Sample";

    void Init() override { OnClick("Ask", {this, &ServerPage::Ask}); }

    void Open() override
    {
        NetworkComponent::AddListener(MessageID::MSG_PackageVersionRs, {this, &ServerPage::OnReply});
        NetworkComponent::AddListener(StatusMessageID, {this, &ServerPage::OnStatus});
        Say(Format("The game server is {0}:{1}.", GameEntry::CurServerData.ip, GameEntry::CurServerData.port));
    }

    void Close() override
    {
        NetworkComponent::RemoveListener(MessageID::MSG_PackageVersionRs, {this, &ServerPage::OnReply});
        NetworkComponent::RemoveListener(StatusMessageID, {this, &ServerPage::OnStatus});
        // Drops a connection whose answer is still awaited when the page closes.
        NetworkComponent::Close(Channel);
    }

    void Ask()
    {
        Say("Asking...");
        GameEntry::Network->ConnectServer(GameEntry::CurServerData.ip, GameEntry::CurServerData.port, Channel, nullptr);
    }

    void OnStatus(const MessageRecvData&)
    {
        // The status message's content is not read; the channel itself is asked whether the
        // connection stands. The request goes out from here because Ask returns before that is
        // known.
        if (!NetworkComponent::IsConnectOK(Channel))
            return Say("There is no connection to the server.");
        MSG_PackageVersionRq request;
        request.set_packagename(GameEntry::PackageName);
        request.set_version(GameEntry::AppVersion);
        NetworkComponent::SendPB3(Channel, MessageID::MSG_PackageVersionRq, request);
    }

    void OnReply(const MessageRecvData& record)
    {
        // State 1 selects the first text, and any other value counts as released.
        const bool inReview = Parser<MSG_PackageVersionRs>::ParseFrom(record.Data).state() == 1;
        Say(inReview ? "The server answers: under review." : "The server answers: released.");
        // One answer ends the exchange, and the next Ask connects again.
        NetworkComponent::Close(Channel);
    }

    void Say(std::string text) { Find<Text>("Status")->SetText(std::move(text)); }
};

const PageEntry<ServerPage> s_serverPage("ServerPage", "Server");

} // namespace Zulmar::Hotfix
