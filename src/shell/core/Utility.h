#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Fields;
class Stream;
} // namespace Engine

namespace Zulmar::Utility
{

/// The packaged text "PackageConfig".
struct PackageConfigInfo
{
    std::string HotfixModule;
    std::string RemoteVersionListName;
    std::string LocalVersionListName;
    std::string DefaultExtension;
    std::string PackedExtension;
    std::string TempExtension;
    std::string ResourceRoot; ///< The folder of the resources inside the package.
    std::string VersionFileName;
    std::string AESKey; ///< Of the version record; 16 bytes.
    std::string MD5Key; ///< The salt of resource file names.

    void DeclareFields(Engine::Fields& fields);
};

/// The package configuration, and the names and ciphers that follow from it. The boot component sets it in its
/// first frame; from then until the run ends any thread may use it. Before that, whatever needs it throws.
class Resource
{
public:
    static void SetPackageInfo(PackageConfigInfo info);
    static const std::optional<PackageConfigInfo>& PackageInfo();

    /// GameConfig's ResourceType. It enters only the name of the packaged version list.
    static void SetEncryptType(int type);

    static const std::string& RemoteVersionListFileName() { return Config().RemoteVersionListName; }
    static const std::string& LocalVersionListFileName() { return Config().LocalVersionListName; }
    static const std::string& DefaultExtension() { return Config().DefaultExtension; }
    static const std::string& PackedExtension() { return Config().PackedExtension; }
    static const std::string& TempExtension() { return Config().TempExtension; }
    static const std::string& ResourceRoot() { return Config().ResourceRoot; }
    static const std::string& VersionName() { return Config().VersionFileName; }
    static const std::string& AESKey() { return Config().AESKey; }
    static const std::string& MD5Key() { return Config().MD5Key; }

    /// The cipher of the packaged texts, under the build's resource-text key.
    static std::string GetResourceAESString(std::string_view value);
    static std::string GetResourceDeAESString(std::string_view value);

    /// The cipher of the version record, under AESKey.
    static std::string GetAESString(std::string_view value);
    static std::string GetDeAESString(std::string_view value);

    /// AES-CBC with the key as its IV too, as Base64. What does not decrypt is an Engine::FormatError.
    static std::string GetEncryptString(std::string_view srcString, std::string_view key);
    static std::string GetDecryptString(std::string_view encryptedText, std::string_view key);

    /// The MD5 of `resString` followed by `key`, in lower-case digits.
    static std::string GetMD5String32(std::string_view resString, std::string_view key);
    static std::string GetMD5String(std::string_view value);

    static std::string GetResourceFullName(std::string_view name, std::string_view variant);
    static std::string GetResourceFullNameWithMD5(std::string_view name, std::string_view variant);

    /// With `useEncrypt` the salted name that servers and packages use; without, the one in the writable folder.
    static std::string GetResourceFileName(std::string_view name, std::string_view variant, std::string_view extension,
                                           bool useEncrypt);
    static std::string GetResourceFileNameWithCrc32(std::string_view name, std::string_view variant,
                                                    std::int32_t crc32Code, bool useEncrypt);

    static std::string GetRemoteVersionListName();
    static std::string GetLocalVersionListName(bool useEncrypt);
    static std::string GetUpdateVersionListNameWithCrc32(std::int32_t crc32Code);

    /// How many bytes the quick XOR covers. It refuses fewer with an Engine::Error.
    static constexpr std::size_t QuickLength = 220;

    /// The XOR with the hash code's bytes, least significant first. It is its own inverse.
    static Engine::Bytes EncrptResourceBytesData(Engine::ByteView bytes, std::int32_t hashCode, bool isQuickEncrpt);
    static void DecrpptResourceBtyesData(std::span<std::byte> bytes, std::int32_t hashCode, bool isQuickDecrypt);

    /// The CRC-32 of the rest of `fileStream`, with its first `length` bytes decrypted, or its first QuickLength.
    static std::int32_t GetResourceStreamDecryptHashCode(std::int32_t srcHashCode, std::int32_t length,
                                                         Engine::Stream& fileStream, bool isQuickDecrypt);

    /// The same with the caller's room for the key, of which `cacheByteLength` bytes are zeroed afterwards.
    static std::int32_t GetResourceStreamDescrptHashCode(std::int32_t srcHashCode, std::int32_t length,
                                                         Engine::Stream& fileStream, bool isQuickDecrypt,
                                                         std::span<std::byte, 4> cacheHashBytes, int cacheByteLength);

    static Engine::Bytes CompressResourceData(Engine::ByteView dataBytes);

    /// False for damaged data, and for data that unpacks to more than `mostLength`.
    static bool DecompressResourceData(Engine::Stream& fileStream, Engine::Stream& decompressedStream,
                                       std::uint64_t mostLength = UINT64_MAX);

    /// Makes the folder that the file `resourcePath` goes into.
    static void CheckResourceFilePath(const std::string& resourcePath);

private:
    static const PackageConfigInfo& Config();
    static int EncryptType();
};

/// DES over UTF-16 texts, as Base64. The key has four characters. Failures are an Engine::FormatError.
class TextEncrypt
{
public:
    static std::string ToEncrypt(std::string_view encryptKey, std::string_view str);
    static std::string ToDecrypt(std::string_view encryptKey, std::string_view str);
};

class Path
{
public:
    /// Undoes JSON's escape of slashes.
    static std::string GetRegularPathOfEscape(std::string_view path);

    /// With forward slashes, and none at the end.
    static std::string GetFullPath(std::string_view path);

    /// Empties the folder without following links out of it. False when it is missing or something could not be
    /// removed. An empty name throws.
    static bool ClearDirectory(const std::string& directoryName);
};

} // namespace Zulmar::Utility
