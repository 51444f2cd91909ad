#pragma once

#include "framework/resource/ResourceBundle.h"
#include "framework/resource/VersionList.h"

namespace Framework
{

/// The public key that lists are checked against, in the folder of the packaged resources.
constexpr std::string_view ListKeyFileName = "ListKey.pem";

/// What the game decides about its resources: the names of the files, and how their bytes are protected.
class ResourceScheme
{
public:
    virtual ~ResourceScheme() = default;

    // Any thread calls these.

    /// `salted` is the name on a server and in the package; the other is the one in the writable folder.
    virtual std::string FileName(const ResourceInfo& resource, bool salted) const = 0;

    /// The installed list in the writable folder; in package mode, the one in the package.
    virtual std::string ListName() const = 0;

    /// The compressed list with this hash code, on a server and in the package.
    virtual std::string DownloadListName(std::int32_t hashCode) const = 0;

    /// What tells which resources a folder holds: the package's list, or the records of the writable folder.
    virtual std::string LocalListName(bool packaged) const = 0;
    virtual std::string TempExtension() const = 0;

    virtual void Decrypt(std::span<std::byte> bytes, std::int32_t hashCode, bool quick) const = 0;
    virtual std::int32_t DecryptedHashCode(const ResourceInfo& resource, Engine::Stream& file, bool quick) const = 0;
    virtual bool Decompress(Engine::Stream& from, Engine::Stream& to, std::uint64_t mostLength) const = 0;

    /// Makes the folder that the file `path` goes into.
    virtual void PrepareFolder(const std::string& path) const = 0;

    // Only the main thread calls these.

    virtual std::string ReadOnlyPath() const = 0;

    /// Whether, in the updatable modes, a packaged copy of a resource makes a stored one needless.
    virtual bool UsesPackagedResources() const = 0;

    /// For ResourceLoadType::LoadFromStream. Each opened bundle is released by the same path.
    virtual std::shared_ptr<ResourceBundle> OpenStreamBundle(const std::string& path) const = 0;
    virtual void ReleaseStreamBundle(const std::string& path) const = 0;
};

} // namespace Framework
