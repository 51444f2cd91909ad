/*
 * Keeps a table of decoders by file extension and makes an asset from a file's bytes with the
 * first entry that matches. An entry has either a `decode` function, which takes the bytes
 * themselves, or a `read` function, which takes a parsed JSON document. Only files of the second
 * kind are searched for links. A mutex guards the table, and a lookup hands out a copy, so
 * decoders run without the lock.
 */
#include "engine/io/Asset.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Engine
{
namespace
{

struct AssetDecoder
{
    std::string extension;
    std::shared_ptr<Asset> (*decode)(Bytes&&) = nullptr;
    std::shared_ptr<Asset> (*read)(JsonDocument&) = nullptr;
};

// A module may add a format while workers decode.
std::mutex s_decodersMutex;

// A static inside a function exists as soon as it is asked for, so an AssetFormat constructed
// during the static initialisation of another source file can already register here.
std::vector<AssetDecoder>& AssetDecoders()
{
    static std::vector<AssetDecoder> decoders;
    return decoders;
}

void AddDecoder(AssetDecoder decoder)
{
    const std::lock_guard lock(s_decodersMutex);
    // The newest entry stands first and hides older ones of the same extension, which count again
    // once it is withdrawn.
    AssetDecoders().insert(AssetDecoders().begin(), std::move(decoder));
}

std::shared_ptr<Asset> KeepAsText(Bytes&& bytes)
{
    auto asset = std::make_shared<TextAsset>();
    asset->bytes = std::move(bytes);
    return asset;
}

AssetDecoder DecoderFor(std::string_view name)
{
    const std::lock_guard lock(s_decodersMutex);
    const auto found = std::ranges::find(AssetDecoders(), FileExtension(name), &AssetDecoder::extension);
    // The fallback has no `read`, so a file of unknown extension does not count as a document
    // either.
    return found == AssetDecoders().end() ? AssetDecoder{.decode = KeepAsText} : *found;
}

// The texts of every member named `link`.
void CollectLinks(const JsonNode& node, std::string_view link, std::set<std::string>& names)
{
    if (node.IsArray())
        for (const JsonNode& item : node.Items())
            CollectLinks(item, link, names);
    else if (node.IsObject())
        for (const auto& [key, value] : node.Members())
        {
            if (key == link && value.IsText())
                names.insert(value.AsText());
            // Goes on below every member, a matching one included, so links are found at any
            // depth.
            CollectLinks(value, link, names);
        }
}

std::vector<std::string> ListLinks(const std::string& name, ByteView bytes, std::string_view link)
{
    std::set<std::string> names;
    if (IsDocumentAsset(name))
        CollectLinks(JsonDocument(AsText(bytes), name).Root(), link, names);
    return {names.begin(), names.end()};
}

} // namespace

std::string_view TextAsset::Text() const
{
    return StripByteOrderMark(AsText(bytes));
}

AssetFormat::AssetFormat(std::string_view extension, std::shared_ptr<Asset> (*decode)(Bytes&&))
{
    AddDecoder({.extension = std::string(extension), .decode = decode});
}

AssetFormat::AssetFormat(std::string_view extension, std::shared_ptr<Asset> (*read)(JsonDocument&))
{
    AddDecoder({.extension = std::string(extension), .read = read});
}

void AssetFormat::Withdraw(bool (*isRetired)(const void* code))
{
    const std::lock_guard lock(s_decodersMutex);
    // An entry has one of its two functions set, and that function's address tells whose code the
    // entry belongs to.
    std::erase_if(
        AssetDecoders(), [&](const AssetDecoder& each)
        { return isRetired(each.read ? reinterpret_cast<void*>(each.read) : reinterpret_cast<void*>(each.decode)); });
}

bool IsDocumentAsset(std::string_view name)
{
    return DecoderFor(name).read != nullptr;
}

std::shared_ptr<Asset> DecodeAsset(const std::string& name, Bytes bytes, const AssetLoader& loadLinked)
{
    const AssetDecoder decoder = DecoderFor(name);
    std::shared_ptr<Asset> asset;
    if (decoder.read)
    {
        JsonDocument document(AsText(bytes), name);
        // Makes Fields::Read fail on a member that it has no field for, so that a misspelt name is
        // noticed.
        document.strict = true;
        document.loadAsset = loadLinked;
        asset = decoder.read(document);
    }
    else
    {
        try
        {
            asset = decoder.decode(std::move(bytes));
        }
        catch (const Error& error)
        {
            // A decoder sees bytes alone, so the file's name is put in front of its message here.
            // Exceptions that are not an Error pass unchanged.
            throw FormatError(Format("{0}: {1}", name, error.what()));
        }
    }
    asset->name = name;
    return asset;
}

std::vector<std::string> ListAssetLinks(const std::string& name, ByteView bytes)
{
    return ListLinks(name, bytes, "asset");
}

std::vector<std::string> ListPackagedLinks(const std::string& name, ByteView bytes)
{
    return ListLinks(name, bytes, "packaged");
}

} // namespace Engine
