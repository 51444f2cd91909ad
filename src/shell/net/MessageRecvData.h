#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <memory>

namespace Zulmar::Network
{

class NetworkClient;

enum class EConnectStatus : int
{
    ECS_SUCCESSED = 0,
    ECS_FAILURE = 1,    ///< An attempt to connect failed, or a write could not start.
    ESC_DISCONNECT = 2, ///< The peer closed the stream, a read failed, or a frame had an impossible length.
    ECS_RECON_FAIL = 3, ///< In place of ECS_FAILURE, once the client has been reconnected.
    ECS_RECON_SUCCESS = 4,
    ECS_WEAKLY_CONNECTED = 10, ///< This and the next are for the hot-update module to raise.
    ECS_STRONGLY_CONNECTED = 11,
    ECS_TCP_NO_CONNNECT = 12 ///< A read or a send met a channel that is not connected.
};

/// One received frame, or one status notification.
struct MessageRecvData
{
    std::shared_ptr<NetworkClient> Client;
    int MsgID = 0; ///< StatusMessageID for a notification.
    std::uint64_t TargetID = 0;
    std::uint32_t UesrData = 0; ///< Always 0.
    Engine::Bytes Data;         ///< The body, or the EConnectStatus as four little-endian bytes.
};

} // namespace Zulmar::Network
