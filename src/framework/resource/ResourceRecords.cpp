/*
 * Codes the records as a magic followed by pairs of name and digest, and looks a name up among
 * them. No count is stored: the pairs run to the end of the bytes, so Parse and ToBytes must agree
 * on the order of the fields.
 */
#include "framework/resource/ResourceRecords.h"

#include "framework/resource/ByteCoding.h"

namespace Framework
{
namespace
{

constexpr std::string_view RecordsMagic = "ZRR1";

} // namespace

ResourceRecords ResourceRecords::Parse(Engine::ByteView bytes)
{
    ByteReader reader(bytes, "The file of resource records");
    reader.ExpectMagic(RecordsMagic);
    ResourceRecords records;
    while (!reader.AtEnd())
    {
        const std::string_view name = reader.Text();
        // Of a name that occurs twice, the first digest stays.
        records.digests.emplace(name, reader.Digest());
    }
    return records;
}

Engine::Bytes ResourceRecords::ToBytes() const
{
    ByteWriter writer;
    writer.Raw(Engine::AsBytes(RecordsMagic));
    for (const auto& [name, digest] : digests)
        writer.Text(name).Raw(digest);
    return std::move(writer.bytes);
}

bool ResourceRecords::Vouches(const std::string& fileName, const Engine::Sha256Digest& digest) const
{
    const auto record = digests.find(fileName);
    return record != digests.end() && record->second == digest;
}

} // namespace Framework
