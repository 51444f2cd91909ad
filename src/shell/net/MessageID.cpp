/*
 * Maps the named ids to text by hand, so a new enumerator shows as its number until it gets a case
 * here.
 */
#include "shell/net/MessageID.h"

namespace Zulmar::Network
{

std::string NameOf(MessageID id)
{
    switch (id)
    {
    case MessageID::MSG_PackageVersionRq:
        return "MSG_PackageVersionRq";
    case MessageID::MSG_PackageVersionRs:
        return "MSG_PackageVersionRs";
    }
    return std::to_string(static_cast<int>(id));
}

} // namespace Zulmar::Network
