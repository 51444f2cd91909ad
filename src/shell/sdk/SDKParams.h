#pragma once

#include <string>

namespace Engine
{
class Fields;
}

namespace Zulmar
{

/// A payment. The game fills it in, and the SDK defines what each field means.
struct PayParams
{
    std::string orderId;
    std::string goodName;
    std::string amount;
    std::string serverId;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string isFixed;
    std::string extension;
    std::string flag;
    std::string payCallbackUrl;
    std::string sku;
    std::string ctext;

    void DeclareFields(Engine::Fields& fields);
};

/// The player's role, for the reports on entering the game and on a change.
struct RoleParams
{
    std::string type;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string roleSex;
    std::string serverId;
    std::string serverName;
    std::string goldNum;
    std::string unionName;
    std::string roleFight;
    std::string mount;
    std::string vipLevel;
    std::string channelName;
    std::string roleCreatTime;
    std::string ext;

    void DeclareFields(Engine::Fields& fields);
};

} // namespace Zulmar
