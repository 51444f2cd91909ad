#include "pack/packing/ResourceBuilder.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/crypto/Xor.h"
#include "framework/resource/ResourceBundle.h"
#include "shell/core/XorStream.h"

namespace Packing
{

using namespace Engine;
using namespace Framework;
using Zulmar::Utility::Resource;

namespace
{

/// A binary resource is a single asset, so several become a bundle with the same protection.
ResourceLoadType BundleCounterpart(ResourceLoadType binary)
{
    using enum ResourceLoadType;
    if (!IsEncrypted(binary))
        return LoadFromMemory;
    return IsQuickDecrypt(binary) ? LoadFromMemoryAndQuickDecrypt : LoadFromMemoryAndDecrypt;
}

Bytes GatherAssets(const Project& project, ResourceInfo& info)
{
    std::vector<ResourceBundle::Member> members;
    for (AssetInfo& asset : info.assets)
    {
        members.push_back({asset.name, ReadFile(project.PathOf(asset.name))});
        asset.digest = Sha256(members.back().content);
    }
    if (IsBinary(info.loadType) && members.size() > 1)
        info.loadType = BundleCounterpart(info.loadType);
    return IsBinary(info.loadType) ? std::move(members.front().content) : ResourceBundle::Pack(members);
}

void Scramble(Bytes& bytes, ResourceInfo& info)
{
    using enum ResourceLoadType;
    if (info.loadType == LoadFromStream)
    {
        const auto [first, second] = Zulmar::XorStreamSetup::Key();
        XorWithKey(bytes, std::array{static_cast<std::byte>(first), static_cast<std::byte>(second)});
    }
    info.hashCode = static_cast<std::int32_t>(Crc32(bytes));
    if (!IsEncrypted(info.loadType))
        return;
    if (bytes.size() < Resource::QuickLength)
        info.loadType = IsBinary(info.loadType) ? LoadFromBinaryAndDecrypt : LoadFromMemoryAndDecrypt;
    bytes = Resource::EncrptResourceBytesData(bytes, info.hashCode, IsQuickDecrypt(info.loadType));
}

} // namespace

BuiltResource BuildResource(const Project& project, const ResourceInfo& plan)
{
    BuiltResource built{plan, {}, {}};
    built.stored = GatherAssets(project, built.info);
    if (built.stored.size() > INT32_MAX)
        throw Error(Format("The resource '{0}' would be larger than 2 GiB.", plan.name));
    Scramble(built.stored, built.info);
    built.compressed = Resource::CompressResourceData(built.stored);

    built.info.digest = Sha256(built.stored);
    built.info.length = static_cast<std::int32_t>(built.stored.size());
    built.info.compressedLength = static_cast<std::int32_t>(std::min(built.compressed.size(), built.stored.size()));
    return built;
}

} // namespace Packing
