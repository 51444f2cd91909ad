#include "engine/io/PackagedAssets.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/RestartHook.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/io/Package.h"

#include <future>
#include <map>
#include <set>

namespace Engine
{
namespace
{

std::map<std::string, std::weak_ptr<Asset>> s_packagedInUse;
std::set<std::string> s_packagedLoading;

using Decoding = std::future<std::shared_ptr<Asset>>;

// What Prefetch is decoding, until a Load takes it.
std::map<std::string, Decoding> s_prefetched;

const RestartHook s_forgetPackaged(
    []
    {
        s_packagedInUse.clear();
        s_prefetched.clear();
    });

std::optional<FileSlice> FindPackaged(const std::string& name)
{
    return Package::Find("Packaged/" + name);
}

// Nothing for a picture that is not there. What finding or reading it meets is kept for its Load to throw, as that
// would have thrown it reading the file itself.
std::optional<Decoding> StartDecoding(const std::string& link)
{
    Bytes bytes;
    try
    {
        const std::optional<FileSlice> picture = FindPackaged(link);
        if (!picture)
            return std::nullopt;
        bytes = picture->Read();
    }
    catch (const Error&)
    {
        std::promise<std::shared_ptr<Asset>> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future();
    }
    return std::async(std::launch::async,
                      [link, bytes = std::move(bytes)]() mutable { return DecodeAsset(link, std::move(bytes)); });
}

} // namespace

void PackagedAssets::Prefetch(const std::string& name)
{
    std::vector<std::string> links;
    try
    {
        const std::optional<FileSlice> document = FindPackaged(name);
        if (!document)
            return;
        links = ListPackagedLinks(name, document->Read());
    }
    catch (const std::exception&)
    {
        return;
    }
    for (const std::string& link : links)
        try
        {
            if (!link.ends_with(".png") || s_prefetched.contains(link) || !s_packagedInUse[link].expired())
                continue;
            if (std::optional<Decoding> decoding = StartDecoding(link))
                s_prefetched.emplace(link, std::move(*decoding));
        }
        catch (const std::exception&)
        {
            // Without a thread or memory to spare, the pictures that are left are read by their Loads.
            break;
        }
}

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
    if (auto prefetched = s_prefetched.extract(name))
    {
        std::shared_ptr<Asset> asset = prefetched.mapped().get();
        s_packagedInUse[name] = asset;
        return asset;
    }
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
