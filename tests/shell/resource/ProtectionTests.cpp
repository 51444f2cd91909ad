/*
 * Checks how resource files are named and scrambled, comparing the results with md5sum, with a
 * plain XOR written here, and with a known CRC-32 value. Names depend on settings that are set
 * once for all of Resource, and DecodeStream likewise takes its keys from a static member, so both
 * must be set before use. The last test covers the registry that closes streams by name.
 */
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "shell/core/DecodeStream.h"
#include "shell/core/Utility.h"
#include "shell/core/XorStream.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/Noise.h"

#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using namespace Zulmar;
using Testing::Noise;
using Utility::Resource;

class ResourceProtection : public Testing::EngineTest
{
protected:
    // The program prints 32 hex digits and then the file name, which is cut off.
    std::string Md5Sum(const std::string& text) const
    {
        return Testing::RunProgram({"md5sum", data.Write("text", text)}).output.substr(0, 32);
    }

    // Repeats the key over the first count bytes and leaves the rest alone. Applying it twice
    // restores the input, so it serves for both scrambling and unscrambling.
    static std::string Xored(std::string bytes, std::string_view key, std::size_t count = SIZE_MAX)
    {
        for (std::size_t i = 0; i < std::min(count, bytes.size()); ++i)
            bytes[i] ^= key[i % key.size()];
        return bytes;
    }
};

TEST_F(ResourceProtection, NamesAgreeWithMd5sum)
{
    // No package info has been set yet, so there is no name to give.
    EXPECT_THROW(Resource::GetRemoteVersionListName(), Error);
    Utility::PackageConfigInfo config;
    config.RemoteVersionListName = "Remote";
    config.LocalVersionListName = "Local";
    config.DefaultExtension = "dat";
    config.MD5Key = "盐";
    Resource::SetPackageInfo(config);
    Resource::SetEncryptType(7);

    // The hash covers name, variant and MD5Key, as in "ui/a.v盐", while the extension is added
    // after hashing and falls back to "dat" when empty. Numbers appear as eight hex digits: 0xAB
    // becomes 000000ab and -1 becomes ffffffff. The encrypt type 7 set above is part of the hashed
    // local list name.
    const std::pair<std::string, std::string> cases[] = {
        {Resource::GetResourceFileName("ui/a", "", "", true), Md5Sum("ui/a盐") + ".dat"},
        {Resource::GetResourceFileName("ui/a", "v", "x", true), Md5Sum("ui/a.v盐") + ".x"},
        {Resource::GetResourceFileName("ui/a", "v", "", false), "ui/a.v.dat"},
        {Resource::GetResourceFileNameWithCrc32("a", "", 0xAB, false), "a.000000ab.dat"},
        {Resource::GetRemoteVersionListName(), "Remote.dat"},
        {Resource::GetLocalVersionListName(false), "Local.dat"},
        {Resource::GetLocalVersionListName(true), Md5Sum("Local.00000007盐") + ".dat"},
        {Resource::GetUpdateVersionListNameWithCrc32(-1), Md5Sum("Remote.ffffffff盐") + ".dat"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name, expected);
}

TEST_F(ResourceProtection, TheXorCoversTheWholeOrTheFirst220Bytes)
{
    // In two's complement this is F4030201 in hex, whose bytes from the lowest up are the key
    // below. Being negative, it also shows that the top byte is taken without its sign spreading.
    constexpr std::int32_t HashCode = -0x0BFCFDFF;
    constexpr std::string_view Key = "\x01\x02\x03\xF4";
    const std::string plain = Noise(333);

    EXPECT_EQ(AsText(Resource::EncrptResourceBytesData(AsBytes(plain), HashCode, false)), Xored(plain, Key));
    EXPECT_EQ(AsText(Resource::EncrptResourceBytesData(AsBytes(plain), HashCode, true)), Xored(plain, Key, 220));
    // 220 bytes are just enough for the short form; 219 are refused instead of being scrambled as
    // far as they go.
    EXPECT_NO_THROW(Resource::EncrptResourceBytesData(Bytes(220), HashCode, true));
    EXPECT_THAT([&] { Resource::EncrptResourceBytesData(Bytes(219), HashCode, true); },
                testing::ThrowsMessage<Error>("Start index or length is invalid."));

    // The check value of CRC-32.
    MemoryStream stream(ToBytes(Xored("123456789", Key, 6)));
    EXPECT_EQ(static_cast<std::uint32_t>(Resource::GetResourceStreamDecryptHashCode(HashCode, 6, stream, false)),
              0xCBF43926);
}

TEST_F(ResourceProtection, AStreamDecodesFromItsOwnStartInPiecesOfAnySize)
{
    const std::string plain = Noise(140'001);
    // The three bytes in front are an odd number and the key has two bytes, so counting the key
    // from the start of the file instead of the stream would swap its bytes.
    const std::string path = data.Write("file", "odd" + Xored(plain, "\x11\xEE"));
    const auto read = [&](std::size_t pieceSize)
    {
        DecodeStream stream(path, OpenMode::Read, 3);
        std::string text;
        // One spare byte at each end stays zero unless a read writes outside its piece.
        Bytes buffer(pieceSize + 2);
        while (const std::size_t count = stream.Read(std::span(buffer).subspan(1, pieceSize)))
            text += AsText(ByteView(buffer).subspan(1, count));
        EXPECT_EQ(buffer.front() | buffer.back(), std::byte());
        return text;
    };
    EXPECT_TRUE(read(4096) == Xored(plain, "\x11\xEE")) << "without a key";

    // Only the low byte of each key counts: 0x4211 acts as 11 and 0x00EE as EE, in hex.
    DecodeStream::keys = {0x4211, 0x00EE};
    // Odd sizes make pieces begin in the middle of the key, and 200,000 is more than the whole
    // stream holds.
    for (const std::size_t pieceSize : {31, 33, 4096, 200'000})
        EXPECT_TRUE(read(pieceSize) == plain) << pieceSize;

    DecodeStream written(data / "written", OpenMode::Replace);
    written.Write(AsBytes("abc"));
    // The key goes on where the last write stopped: "d" is the fourth byte and takes EE, although
    // it is the first of its own write.
    written.Write(AsBytes("de"));
    EXPECT_EQ(ReadTextFile(data / "written"), Xored("abcde", "\x11\xEE"));
}

TEST_F(ResourceProtection, TheRegistryClosesTheFirstStreamOfEachPath)
{
    const std::string path = data.Write("file", "x");
    const auto add = [&](const std::string& name)
    {
        auto stream = std::make_shared<FileStream>(path, OpenMode::Read);
        XorStreamRegistry::Instance().AddStream(name, stream);
        return stream;
    };
    const auto first = add("a");
    const auto second = add("a");
    const auto other = add("b");

    XorStreamRegistry::Instance().ReleaseStream("a");
    // Releasing a name that was not added does nothing.
    XorStreamRegistry::Instance().ReleaseStream("unknown");
    EXPECT_THROW(first->Length(), IoError);
    EXPECT_NO_THROW(other->Length());

    XorStreamRegistry::Instance().ClearStream();
    EXPECT_THROW(other->Length(), IoError);
    // The second stream added as "a" was not taken over by the registry, so neither the release
    // nor the clearing closed it; closing it is left to its holder.
    EXPECT_NO_THROW(second->Length());
}

} // namespace
