/*
 * Adapts the game's resource rules to the interface that the framework's resource service calls.
 * Naming, decryption, hashing and decompression go straight to Utility::Resource, and bundles that
 * are read as streams go to the XOR stream classes. The scheme decides little itself: mainly where
 * the read-only folder lies and which of two loaders opens a bundle. It holds no state, so one
 * instance can be shared.
 */
#include "shell/core/GameResourceScheme.h"

#include "engine/io/Package.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"
#include "shell/core/XorStream.h"

namespace Zulmar
{

using namespace Engine;
using Framework::ResourceInfo;

namespace
{

class GameResourceScheme final : public Framework::ResourceScheme
{
public:
    std::string FileName(const ResourceInfo& resource, bool salted) const override
    {
        return Utility::Resource::GetResourceFileName(resource.name, resource.variant, resource.extension, salted);
    }

    std::string ListName() const override { return Utility::Resource::GetRemoteVersionListName(); }

    std::string DownloadListName(std::int32_t hashCode) const override
    {
        return Utility::Resource::GetUpdateVersionListNameWithCrc32(hashCode);
    }

    std::string LocalListName(bool packaged) const override
    {
        return Utility::Resource::GetLocalVersionListName(packaged);
    }

    std::string TempExtension() const override { return Utility::Resource::TempExtension(); }

    // Works on the caller's buffer in place, so the encrypted bytes are gone afterwards.
    void Decrypt(std::span<std::byte> bytes, std::int32_t hashCode, bool quick) const override
    {
        Utility::Resource::DecrpptResourceBtyesData(bytes, hashCode, quick);
    }

    // Passes the recorded hash code and length along with the open file, so both must belong to
    // the resource that the file holds.
    std::int32_t DecryptedHashCode(const ResourceInfo& resource, Stream& file, bool quick) const override
    {
        return Utility::Resource::GetResourceStreamDecryptHashCode(resource.hashCode, resource.length, file, quick);
    }

    bool Decompress(Stream& from, Stream& to, std::uint64_t mostLength) const override
    {
        return Utility::Resource::DecompressResourceData(from, to, mostLength);
    }

    void PrepareFolder(const std::string& path) const override { Utility::Resource::CheckResourceFilePath(path); }

    std::string ReadOnlyPath() const override
    {
        return Utility::Path::GetFullPath(Package::Root() + "/" + Utility::Resource::ResourceRoot());
    }

    // Read afresh at each call, so a later change of the flag is seen without making a new scheme.
    bool UsesPackagedResources() const override { return GameEntry::UsePackedResource; }

    std::shared_ptr<Framework::ResourceBundle> OpenStreamBundle(const std::string& path) const override
    {
        // Compares the parent folder as text, so the path must be spelt just as ReadOnlyPath()
        // spells it. If that is "/app/res", then "/app/res/a" opens read-only, while
        // "/app/res/sub/a" goes to the read-write loader.
        return ParentFolder(path) == ReadOnlyPath() ? XorStreamSetup::LoadReadOnlyFromXorStreamAsync(path)
                                                    : XorStreamSetup::LoadReadWriteFromXorStreamAsync(path);
    }

    // The registry finds the stream by its path, so pass the one the bundle was opened with.
    void ReleaseStreamBundle(const std::string& path) const override
    {
        XorStreamRegistry::Instance().ReleaseStream(path);
    }
};

} // namespace

std::shared_ptr<const Framework::ResourceScheme> CreateGameResourceScheme()
{
    return std::make_shared<GameResourceScheme>();
}

} // namespace Zulmar
