#include "engine/io/PackagedAssets.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/RestartHook.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/io/Package.h"

#include <map>
#include <set>

namespace Engine
{
namespace
{

std::map<std::string, std::weak_ptr<Asset>> s_packagedInUse;
std::set<std::string> s_packagedLoading;

const RestartHook s_forgetPackaged([] { s_packagedInUse.clear(); });

std::optional<FileSlice> FindPackaged(const std::string& name)
{
    return Package::Find("Packaged/" + name);
}

} // namespace

std::optional<std::string> PackagedAssets::Text(const std::string& name)
{
    for (const char* extension : {".json", ".txt"})
        if (const std::optional<FileSlice> slice = FindPackaged(name + extension))
            return std::string(StripByteOrderMark(AsText(slice->Read())));
    return std::nullopt;
}

std::shared_ptr<Asset> PackagedAssets::Load(const std::string& name)
{
    if (std::shared_ptr<Asset> asset = s_packagedInUse[name].lock())
        return asset;
    const std::optional<FileSlice> slice = FindPackaged(name);
    if (!slice)
        throw IoError(Format("The package holds no 'Packaged/{0}'.", name));
    if (!s_packagedLoading.insert(name).second)
        throw FormatError(Format("'{0}' links to itself.", name));
    const ScopeExit done([&] { s_packagedLoading.erase(name); });

    std::shared_ptr<Asset> asset = DecodeAsset(name, slice->Read());
    s_packagedInUse[name] = asset;
    return asset;
}

} // namespace Engine
