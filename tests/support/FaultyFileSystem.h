#pragma once

#include "engine/io/FileSystem.h"

#include <map>
#include <mutex>

namespace Testing
{

enum class FileFault
{
    FailOnce, ///< That operation fails.
    FullDisk, ///< From then on, every operation that needs room fails.
    Kill,     ///< From then on, every operation fails.
    PowerCut, ///< Like Kill, and in the end the contents and names that were not synced are lost.

    /// Like PowerCut, but the names reached the disk, ahead of the contents.
    PowerCutKeepingNames
};

/// Takes the file system's place while it lives, and brings a fault on the Nth operation inside one small folder.
/// Syncs are only noted, so they cost nothing. Make it and drop it while no other thread uses files. It needs a set
/// order, so work that is shared among threads for speed runs on one while it lives, and every run of a sweep brings
/// its faults to the same operations.
///
///     for (int n = 1;; ++n)
///     {
///         FaultyFileSystem files(folder, FileFault::PowerCut, n);
///         ...
///         if (!files.HasStruck())
///             break;
///     }
class FaultyFileSystem final : public Engine::FileSystem
{
public:
    /// `operation` counts from 1. Reading counts only for FailOnce: any other fault leaves the same state at a read
    /// as at the next change. What `folder` holds now is taken as synced.
    FaultyFileSystem(std::string folder, FileFault fault, int operation);

    /// Leaves the folder as the next start would find it.
    ~FaultyFileSystem() override;

    bool HasStruck() const;

    /// Lets every operation succeed from now on, as when room has been made on a full disk.
    void Relent();

    std::unique_ptr<Engine::File> Open(const std::string& path, Engine::OpenMode mode) override;
    std::optional<Engine::FileStatus> Status(const std::string& path) override;
    std::vector<Engine::FolderEntry> List(const std::string& folder) override;
    void CreateFolders(const std::string& folder) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& folder) override;
    void SyncVolume(const std::string& folder) override;
    bool NeedsSetOrder() const override { return true; }

private:
    class WatchedFile;

    enum class Access
    {
        Look,
        Free,
        Fill
    };

    /// The synced content of each file, by its path.
    using Names = std::map<std::string, std::shared_ptr<Engine::Bytes>>;

    bool IsInside(const std::string& path) const;

    /// Counts an operation and throws when it is to fail. The lock is to be held while it runs.
    [[nodiscard]] std::unique_lock<std::mutex> Admit(const std::string& path, Access access);
    void SyncEverything();

    const std::string m_folder;
    const FileFault m_fault;
    mutable std::mutex m_mutex;
    int m_operationsLeft;
    Names m_names;
    Names m_syncedNames;
};

} // namespace Testing
