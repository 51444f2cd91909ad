/*
 * Turns a signed version list into resource records and back. Open checks the signature at the end
 * against all the bytes before it, and only then lets Parse read the magic, the version and the
 * resources. Seal writes the same fields in the same order and signs them, so reading and writing
 * must change together.
 */
#include "framework/resource/VersionList.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/crypto/Signature.h"
#include "engine/io/FileSystem.h"
#include "framework/resource/ByteCoding.h"

namespace Framework
{

using namespace Engine;
using enum ResourceLoadType;

namespace
{

constexpr std::string_view ListMagic = "ZVL1";

bool StaysInFolder(const ResourceInfo& resource)
{
    // The explicit length of 3 keeps the zero byte in the set, which would otherwise end at it. An
    // empty variant or extension passes.
    const auto isPlain = [](std::string_view part)
    { return part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos; };
    return IsContainedPath(resource.name) && isPlain(resource.variant) && isPlain(resource.extension);
}

ResourceInfo ReadResource(ByteReader& reader)
{
    ResourceInfo resource;
    resource.name = reader.Text();
    resource.variant = reader.Text();
    resource.extension = reader.Text();
    if (!StaysInFolder(resource))
        reader.Fail(Format("names '{0}', which lies outside the resource folder", resource.name));

    // Kept as a number for the range test below, since a cast to a narrower enum could turn a bad
    // value into a valid one.
    const std::uint32_t loadType = reader.Number();
    resource.loadType = static_cast<ResourceLoadType>(loadType);
    resource.length = reader.Length();
    resource.compressedLength = reader.Length();
    resource.hashCode = static_cast<std::int32_t>(reader.Number());
    resource.digest = reader.Digest();
    // Braces evaluate from left to right, so the name is read before its digest, as WriteResource
    // puts them.
    for (std::uint32_t count = reader.Number(); count > 0; --count)
        resource.assets.push_back({std::string(reader.Text()), reader.Digest()});

    // Equal lengths mean stored uncompressed: 100 of 100 passes, 101 of 100 fails. A binary
    // resource must hold exactly one asset.
    if (loadType > static_cast<std::uint32_t>(LoadFromStream) || resource.compressedLength > resource.length ||
        (IsBinary(resource.loadType) && resource.assets.size() != 1))
        reader.Fail(Format("gives impossible figures for '{0}'", resource.name));
    return resource;
}

// Must mirror the field order of ReadResource, as no field is tagged. It tests nothing itself, so
// a bad resource is refused only on reading.
void WriteResource(ByteWriter& writer, const ResourceInfo& resource)
{
    writer.Text(resource.name).Text(resource.variant).Text(resource.extension);
    writer.Number(static_cast<std::uint32_t>(resource.loadType));
    writer.Number(resource.length).Number(resource.compressedLength).Number(resource.hashCode).Raw(resource.digest);
    writer.Number(resource.assets.size());
    for (const AssetInfo& asset : resource.assets)
        writer.Text(asset.name).Raw(asset.digest);
}

} // namespace

bool IsBinary(ResourceLoadType type)
{
    // Relies on the binary types standing together in the enum; a type inserted between these two
    // counts as binary.
    return type >= LoadFromBinary && type <= LoadFromBinaryAndDecrypt;
}

bool IsEncrypted(ResourceLoadType type)
{
    // Names the plain types, so a new type counts as encrypted until it is added here.
    return type != LoadFromFile && type != LoadFromMemory && type != LoadFromBinary && type != LoadFromStream;
}

bool IsQuickDecrypt(ResourceLoadType type)
{
    if (!IsEncrypted(type))
        throw Error("Not supported load type when decrypt resource.");
    return type == LoadFromMemoryAndQuickDecrypt || type == LoadFromBinaryAndQuickDecrypt;
}

VersionList VersionList::Open(Bytes signedList, std::string_view publicKey)
{
    const ByteView whole = signedList;
    // The minimum keeps the subtraction from wrapping on input shorter than a signature. The body
    // is then empty, and the size test throws before `last` is reached.
    const ByteView body = whole.first(whole.size() - std::min(whole.size(), SignatureSize));
    if (whole.size() < SignatureSize || !IsSignedBy(body, whole.last(SignatureSize), publicKey))
        throw FormatError("The version list does not bear this game's signature.");
    VersionList list = Parse(body);
    // `body` is a view into these bytes, so they may be moved only after parsing.
    list.signedBytes = std::move(signedList);
    return list;
}

VersionList VersionList::Parse(ByteView body)
{
    ByteReader reader(body, "The version list");
    reader.ExpectMagic(ListMagic);
    VersionList list;
    list.internalResourceVersion = static_cast<std::int32_t>(reader.Number());
    // No count is stored, so a body that ends after the version is a valid list without resources.
    while (!reader.AtEnd())
        list.resources.push_back(ReadResource(reader));
    return list;
}

Bytes VersionList::Seal(std::string_view privateKey) const
{
    ByteWriter writer;
    writer.Raw(AsBytes(ListMagic)).Number(internalResourceVersion);
    for (const ResourceInfo& resource : resources)
        WriteResource(writer, resource);
    // The signature covers everything written so far, the magic included, and is appended after it
    // is computed.
    return writer.Raw(Sign(writer.bytes, privateKey)).bytes;
}

} // namespace Framework
