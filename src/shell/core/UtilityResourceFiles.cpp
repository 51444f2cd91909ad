// The half of Utility::Resource that names resource files and protects their bytes.

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/Xor.h"
#include "engine/io/Compression.h"
#include "shell/core/Utility.h"

#include <algorithm>

namespace Zulmar::Utility
{

using namespace Engine;

namespace
{

// Splits the code by shifts, so the order does not depend on the machine: 0x12345678 gives 78, 56,
// 34, 12. The cast keeps the low eight bits, which makes it work for negative codes too.
std::array<std::byte, 4> HashCodeBytes(std::int32_t hashCode)
{
    const auto byteAt = [&](int shift) { return static_cast<std::byte>(hashCode >> shift); };
    return {byteAt(0), byteAt(8), byteAt(16), byteAt(24)};
}

std::string FileStem(std::string_view name, std::string_view variant, bool useEncrypt)
{
    return useEncrypt ? Resource::GetResourceFullNameWithMD5(name, variant)
                      : Resource::GetResourceFullName(name, variant);
}

// The code goes into the hashed text and the extension stays outside it. For the name "list" and
// code 31 the MD5 is taken of "list.0000001f" followed by the salt, so another code changes the
// whole stem.
std::string SaltedListName(std::string_view name, std::int32_t code)
{
    return Resource::GetMD5String(Format("{0}.{1:x8}", name, code)) + "." + Resource::DefaultExtension();
}

} // namespace

std::string Resource::GetMD5String32(std::string_view resString, std::string_view key)
{
    // Feeding the two parts one after the other gives the digest of their concatenation, without
    // building the joined string.
    return ToHex(Md5Hasher().Update(AsBytes(resString)).Update(AsBytes(key)).Finish());
}

std::string Resource::GetMD5String(std::string_view value)
{
    return GetMD5String32(value, MD5Key());
}

std::string Resource::GetResourceFullName(std::string_view name, std::string_view variant)
{
    // Without a variant there is no dot either: "ui" stays "ui", while "ui" with "en" becomes
    // "ui.en". The salted names hash this result, so the variant counts there as well.
    return variant.empty() ? std::string(name) : Format("{0}.{1}", name, variant);
}

std::string Resource::GetResourceFullNameWithMD5(std::string_view name, std::string_view variant)
{
    return GetMD5String(GetResourceFullName(name, variant));
}

std::string Resource::GetResourceFileName(std::string_view name, std::string_view variant, std::string_view extension,
                                          bool useEncrypt)
{
    std::string fileName = FileStem(name, variant, useEncrypt);
    // An empty extension means the configured default, which needs the package configuration to be
    // set; a given extension is used as it is.
    fileName.append(".").append(extension.empty() ? std::string_view(DefaultExtension()) : extension);
    return fileName;
}

std::string Resource::GetResourceFileNameWithCrc32(std::string_view name, std::string_view variant,
                                                   std::int32_t crc32Code, bool useEncrypt)
{
    // The checksum stands between stem and extension and is not hashed. With "ui", "en", code 31
    // and no encryption the name is "ui.en.0000001f." and then the default extension.
    return Format("{0}.{1:x8}.{2}", FileStem(name, variant, useEncrypt), crc32Code, DefaultExtension());
}

std::string Resource::GetRemoteVersionListName()
{
    return RemoteVersionListFileName() + "." + DefaultExtension();
}

std::string Resource::GetLocalVersionListName(bool useEncrypt)
{
    // The encrypt type matters only in the salted form; the plain name leaves it out.
    return useEncrypt ? SaltedListName(LocalVersionListFileName(), EncryptType())
                      : LocalVersionListFileName() + "." + DefaultExtension();
}

std::string Resource::GetUpdateVersionListNameWithCrc32(std::int32_t crc32Code)
{
    return SaltedListName(RemoteVersionListFileName(), crc32Code);
}

Bytes Resource::EncrptResourceBytesData(ByteView bytes, std::int32_t hashCode, bool isQuickEncrpt)
{
    Bytes encrypted(bytes.begin(), bytes.end());
    // Works on a copy, so the caller's bytes stay unchanged. Decryption serves here because the
    // same XOR goes both ways.
    DecrpptResourceBtyesData(encrypted, hashCode, isQuickEncrpt);
    return encrypted;
}

void Resource::DecrpptResourceBtyesData(std::span<std::byte> bytes, std::int32_t hashCode, bool isQuickDecrypt)
{
    // Must come before the call to first, which is undefined for a span shorter than the count:
    // 219 bytes throw, 220 pass.
    if (isQuickDecrypt && bytes.size() < QuickLength)
        throw Error("Start index or length is invalid.");
    XorWithKey(isQuickDecrypt ? bytes.first(QuickLength) : bytes, HashCodeBytes(hashCode));
}

std::int32_t Resource::GetResourceStreamDecryptHashCode(std::int32_t srcHashCode, std::int32_t length,
                                                        Stream& fileStream, bool isQuickDecrypt)
{
    std::array<std::byte, 4> key{};
    return GetResourceStreamDescrptHashCode(srcHashCode, length, fileStream, isQuickDecrypt, key, key.size());
}

std::int32_t Resource::GetResourceStreamDescrptHashCode(std::int32_t srcHashCode, std::int32_t length,
                                                        Stream& fileStream, bool isQuickDecrypt,
                                                        std::span<std::byte, 4> cacheHashBytes, int cacheByteLength)
{
    std::ranges::copy(HashCodeBytes(srcHashCode), cacheHashBytes.begin());
    // Set up before the stream is read, so the key is also wiped when reading throws. The clamp
    // keeps the fill inside the four bytes: 9 wipes 4, and a negative length wipes none.
    const ScopeExit wipe([&] { std::fill_n(cacheHashBytes.begin(), std::clamp(cacheByteLength, 0, 4), std::byte()); });

    // Quick mode ignores the length. A negative length counts as 0, which leaves the data
    // undecrypted and gives its plain checksum.
    const std::size_t covered = isQuickDecrypt ? QuickLength : static_cast<std::size_t>(std::max(length, 0));
    std::size_t done = 0;
    std::uint32_t crc = 0;
    ForEachPiece(fileStream,
                 [&](std::span<std::byte> piece)
                 {
                     // Takes only what is left of the covered part, so the subtraction cannot
                     // wrap. In quick mode, pieces of 100 bytes have 100, 100, 20 and then 0 bytes
                     // decrypted. A stream shorter than the covered part is no error here.
                     const std::span<std::byte> encrypted = piece.first(std::min(piece.size(), covered - done));
                     // The count of bytes done so far keeps the key in step when a piece does not
                     // end on a multiple of four.
                     XorWithKey(encrypted, cacheHashBytes, done);
                     done += encrypted.size();
                     // Has to follow the XOR, since the checksum is of the decrypted data. It
                     // covers the whole piece, and the earlier value is passed in to carry it
                     // across pieces.
                     crc = Crc32(piece, crc);
                 });
    return static_cast<std::int32_t>(crc);
}

Bytes Resource::CompressResourceData(ByteView dataBytes)
{
    return Compress(dataBytes);
}

bool Resource::DecompressResourceData(Stream& fileStream, Stream& decompressedStream, std::uint64_t mostLength)
{
    return Decompress(fileStream, decompressedStream, mostLength);
}

void Resource::CheckResourceFilePath(const std::string& resourcePath)
{
    // Creates the parent folder only; the file itself is not touched.
    FileSystem::Current().CreateFolders(ParentFolder(resourcePath));
}

} // namespace Zulmar::Utility
