/*
 * Packs named contents into one block of bytes and reads them back by name. The index stores names
 * and lengths but no offsets; Open adds the lengths up, so the contents must follow in the order
 * of the index. Read opens the stream once and then seeks in it under the mutex, because the
 * position is shared.
 */
#include "framework/resource/ResourceBundle.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "framework/resource/ByteCoding.h"

namespace Framework
{

using namespace Engine;

namespace
{

constexpr std::string_view BundleMagic = "ZRB1";
constexpr std::size_t BundleHeadSize = 8;

Bytes ReadExtent(Stream& stream, std::uint64_t offset, std::uint64_t length)
{
    const bool fits = offset + length <= stream.Length();
    // Nothing is reserved for a length that the stream cannot hold.
    Bytes bytes(fits ? length : 0);
    stream.position = offset;
    if (!fits || stream.Read(bytes) != length)
        throw FormatError("The bundle ends early.");
    return bytes;
}

} // namespace

Bytes ResourceBundle::Pack(std::span<const Member> members)
{
    ByteWriter index;
    for (const Member& member : members)
        index.Text(member.name).Number(member.content.size());

    ByteWriter bundle;
    bundle.Raw(AsBytes(BundleMagic)).Number(index.bytes.size()).Raw(index.bytes);
    for (const Member& member : members)
        bundle.Raw(member.content);
    return std::move(bundle.bytes);
}

Bytes ResourceBundle::Read(const std::string& assetName)
{
    const std::lock_guard lock(m_mutex);
    if (!m_stream)
        Open();
    const auto member = m_index.find(assetName);
    if (member == m_index.end())
        throw FormatError(Format("The bundle holds no '{0}'.", assetName));
    return ReadExtent(*m_stream, member->second.offset, member->second.length);
}

void ResourceBundle::Open()
{
    std::shared_ptr<Stream> stream = m_open();
    const Bytes headBytes = ReadExtent(*stream, 0, BundleHeadSize);
    ByteReader head(headBytes, "The bundle");
    head.ExpectMagic(BundleMagic);

    const Bytes indexBytes = ReadExtent(*stream, BundleHeadSize, head.Length());
    // With an index of 20 bytes, the first content starts at 28; if it is 100 long, the next
    // starts at 128.
    std::uint64_t offset = BundleHeadSize + indexBytes.size();
    for (ByteReader index(indexBytes, "The bundle's index"); !index.AtEnd();)
    {
        Extent& extent = m_index[std::string(index.Text())];
        extent = {offset, static_cast<std::uint64_t>(index.Length())};
        offset += extent.length;
    }
    // Set last, so that after a failed opening the next read tries again.
    m_stream = std::move(stream);
}

} // namespace Framework
