#include "shell/sdk/SDKParams.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

void PayParams::DeclareFields(Engine::Fields& fields)
{
    fields.Add("orderId", orderId)
        .Add("goodName", goodName)
        .Add("amount", amount)
        .Add("serverId", serverId)
        .Add("roleId", roleId)
        .Add("roleName", roleName)
        .Add("roleLevel", roleLevel)
        .Add("isFixed", isFixed)
        .Add("extension", extension)
        .Add("flag", flag)
        .Add("payCallbackUrl", payCallbackUrl)
        .Add("sku", sku)
        .Add("ctext", ctext);
}

void RoleParams::DeclareFields(Engine::Fields& fields)
{
    fields.Add("type", type)
        .Add("roleId", roleId)
        .Add("roleName", roleName)
        .Add("roleLevel", roleLevel)
        .Add("roleSex", roleSex)
        .Add("serverId", serverId)
        .Add("serverName", serverName)
        .Add("goldNum", goldNum)
        .Add("unionName", unionName)
        .Add("roleFight", roleFight)
        .Add("mount", mount)
        .Add("vipLevel", vipLevel)
        .Add("channelName", channelName)
        .Add("roleCreatTime", roleCreatTime)
        .Add("ext", ext);
}

} // namespace Zulmar
