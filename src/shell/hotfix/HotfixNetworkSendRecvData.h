#pragma once

#include "shell/net/MessageID.h"

namespace Zulmar::Network
{

/// A request that waits for its reply. For the hot-update module; the shell never uses it.
struct HotfixNetworkSendRecvData
{
    MessageID sendMessageID{};
    MessageID recvMessageID{};
    float sendTime = 0;
};

} // namespace Zulmar::Network
