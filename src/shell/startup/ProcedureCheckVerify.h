#pragma once

#include "shell/net/MessageRecvData.h"
#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// Asks the game server whether this package is under review, and lets the answer decide GameEntry::IsVerify.
/// Once connected, it waits for the answer without a time limit.
class ProcedureCheckVerify final : public StartupProcedure
{
    struct Attempts;

    void Enter() override;
    void Update() override;
    void Leave() override;
    void Connect();
    void OnReply(const Network::MessageRecvData& record);

    std::shared_ptr<Attempts> m_attempts;
};

} // namespace Zulmar
