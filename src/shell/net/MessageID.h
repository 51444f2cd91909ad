#pragma once

#include <string>

namespace Zulmar::Network
{

/// The ids that the shell names. Any other int is as valid on the wire.
enum class MessageID : int
{
    MSG_PackageVersionRq = 3000006,
    MSG_PackageVersionRs = 3010006
};

/// The id under which status notifications are dispatched.
constexpr int StatusMessageID = -1;

/// The enumerator's name, or its number when it has none.
std::string NameOf(MessageID id);

} // namespace Zulmar::Network
