#pragma once

#include "engine/crypto/Hash.h"
#include "framework/resource/ResourceLoadType.h"

namespace Framework
{

bool IsBinary(ResourceLoadType type);
bool IsEncrypted(ResourceLoadType type);

/// Throws Error for a type that is not encrypted.
bool IsQuickDecrypt(ResourceLoadType type);

struct AssetInfo
{
    std::string name;
    Engine::Sha256Digest digest{};
};

struct ResourceInfo
{
    /// A server holds a resource compressed only where that makes it smaller.
    bool IsCompressed() const { return compressedLength < length; }

    std::string name;
    std::string variant;
    std::string extension;
    ResourceLoadType loadType = ResourceLoadType::LoadFromFile;
    std::int32_t length = 0;
    std::int32_t compressedLength = 0;
    std::int32_t hashCode = 0;     ///< The CRC-32 of the file, taken before an XOR with this very code.
    Engine::Sha256Digest digest{}; ///< Of the file as it is stored.
    std::vector<AssetInfo> assets;
};

/// Every resource of one version. docs/resource-formats.md gives its bytes. Any thread may use it.
struct VersionList
{
    /// Throws FormatError for a list that is malformed, or not signed by the owner of `publicKey`.
    static VersionList Open(Engine::Bytes signedList, std::string_view publicKey);

    /// Reads what stands before the signature. Throws FormatError, also for a name that could leave its folder.
    static VersionList Parse(Engine::ByteView body);

    /// What Open takes.
    Engine::Bytes Seal(std::string_view privateKey) const;

    std::int32_t internalResourceVersion = 0;
    std::vector<ResourceInfo> resources;

    /// What Open was given.
    Engine::Bytes signedBytes;
};

using VersionListPtr = std::shared_ptr<const VersionList>;

} // namespace Framework
