/*
 * Counts the operations on paths under one folder, passes them to the native file system and lets
 * the chosen one fail. Each operation first goes through Admit, which either throws or returns the
 * held mutex. m_names maps the present paths to their last synced contents, and m_syncedNames
 * holds the paths as a folder sync last left them. Both maps share one buffer per file, so a
 * file's Sync shows in both, while renames and removals reach the second only through SyncFolder
 * or SyncVolume. For the power cuts the destructor rebuilds the folder from one of the maps.
 */
#include "support/FaultyFileSystem.h"

#include "engine/base/Error.h"

#include <climits>

namespace Testing
{

using namespace Engine;

namespace
{

Bytes ContentOf(File& file)
{
    Bytes content(file.Size());
    file.Read(0, content);
    return content;
}

} // namespace

class FaultyFileSystem::WatchedFile final : public File
{
public:
    // Opens the real file before it touches m_names, so a failed open leaves no name behind. A new
    // path starts with an empty buffer: after a power cut, a file whose name was synced but not
    // its contents comes back empty.
    WatchedFile(FaultyFileSystem& owner, const std::string& path, OpenMode mode)
        : m_owner(owner), m_path(path), m_file(Native().Open(path, mode)),
          m_synced(owner.m_names.try_emplace(path, std::make_shared<Bytes>()).first->second)
    {
    }

    std::size_t Read(std::uint64_t offset, std::span<std::byte> buffer) override
    {
        const auto lock = m_owner.Admit(m_path, Access::Look);
        return m_file->Read(offset, buffer);
    }

    void Write(std::uint64_t offset, ByteView bytes) override
    {
        const auto lock = m_owner.Admit(m_path, Access::Fill);
        m_file->Write(offset, bytes);
    }

    std::uint64_t Size() override { return m_file->Size(); }

    void Sync() override
    {
        const auto lock = m_owner.Admit(m_path, Access::Fill);
        *m_synced = ContentOf(*m_file);
    }

    void StartSync() override {} // Promises nothing.

private:
    FaultyFileSystem& m_owner;
    std::string m_path;
    std::unique_ptr<File> m_file;
    // Shared with the maps, not looked up by path, so Sync still reaches the right buffer after
    // the open file was renamed.
    std::shared_ptr<Bytes> m_synced;
};

FaultyFileSystem::FaultyFileSystem(std::string folder, FileFault fault, int operation)
    : m_folder(std::move(folder)), m_fault(fault), m_operationsLeft(operation)
{
    for (const std::string& name : ListFilesRecursively(m_folder))
        m_names[m_folder + "/" + name] = std::make_shared<Bytes>();
    SyncEverything();
    SetCurrent(*this);
}

FaultyFileSystem::~FaultyFileSystem()
{
    // Must come first, or the restoring below would run into the fault itself.
    SetCurrent(Native());
    if (m_fault != FileFault::PowerCut && m_fault != FileFault::PowerCutKeepingNames)
        return;
    EmptyFolder(m_folder);
    // After an unsynced rename of a to b, PowerCut writes a again and PowerCutKeepingNames writes
    // b, both with the contents last synced.
    for (const auto& [path, content] : m_fault == FileFault::PowerCut ? m_syncedNames : m_names)
        WriteFile(path, *content);
}

bool FaultyFileSystem::HasStruck() const
{
    const std::lock_guard lock(m_mutex);
    return m_operationsLeft <= 0;
}

void FaultyFileSystem::Relent()
{
    const std::lock_guard lock(m_mutex);
    m_operationsLeft = INT_MAX;
}

std::unique_ptr<File> FaultyFileSystem::Open(const std::string& path, OpenMode mode)
{
    // The lock is held while WatchedFile is built, since its constructor changes m_names.
    const auto lock = Admit(path, mode == OpenMode::Read ? Access::Look : Access::Fill);
    return IsInside(path) ? std::make_unique<WatchedFile>(*this, path, mode) : Native().Open(path, mode);
}

std::optional<FileStatus> FaultyFileSystem::Status(const std::string& path)
{
    const auto lock = Admit(path, Access::Look);
    return Native().Status(path);
}

std::vector<FolderEntry> FaultyFileSystem::List(const std::string& folder)
{
    const auto lock = Admit(folder, Access::Look);
    return Native().List(folder);
}

void FaultyFileSystem::CreateFolders(const std::string& folder)
{
    // Creating a folder that exists changes nothing, so it counts as a look.
    const auto lock = Admit(folder, Native().Status(folder) ? Access::Look : Access::Fill);
    Native().CreateFolders(folder);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to)
{
    const auto lock = Admit(to, Access::Fill);
    Native().Rename(from, to);
    if (const auto name = m_names.extract(from))
        m_names[to] = name.mapped();
}

void FaultyFileSystem::Remove(const std::string& path)
{
    // Counts as a change, but still works on a full disk. The name stays in m_syncedNames, so
    // without a folder sync the file is back after a PowerCut.
    const auto lock = Admit(path, Access::Free);
    Native().Remove(path);
    m_names.erase(path);
}

void FaultyFileSystem::SyncFolder(const std::string& folder)
{
    const auto lock = Admit(folder, Access::Fill);
    // Only direct children are replaced. A file moved from one folder to another is lost in a
    // PowerCut if only the old folder was synced.
    std::erase_if(m_syncedNames, [&](const auto& name) { return ParentFolder(name.first) == folder; });
    for (const auto& name : m_names)
        if (ParentFolder(name.first) == folder)
            m_syncedNames.insert(name);
}

void FaultyFileSystem::SyncVolume(const std::string& folder)
{
    const auto lock = Admit(folder, Access::Fill);
    Native().Open(folder, OpenMode::Read); // Throws for a missing folder, as the real one does.
    SyncEverything();
}

bool FaultyFileSystem::IsInside(const std::string& path) const
{
    // The slash keeps "/tmp/ab" out of "/tmp/a".
    return path == m_folder || path.starts_with(m_folder + "/");
}

std::unique_lock<std::mutex> FaultyFileSystem::Admit(const std::string& path, Access access)
{
    std::unique_lock lock(m_mutex);
    if (!IsInside(path))
        return lock;
    if (m_fault == FileFault::FailOnce || access != Access::Look)
        --m_operationsLeft;
    if (m_operationsLeft > 0)
        return lock;
    // FailOnce strikes at exactly 0: with operation 2 the count goes 2, 1 (passes), 0 (throws), -1
    // (passes). The other faults stay in force at 0 and below, FullDisk for Fill alone.
    if (m_fault == FileFault::FailOnce ? m_operationsLeft == 0
                                       : m_fault != FileFault::FullDisk || access == Access::Fill)
        throw IoError("Cannot use '" + path +
                      "': " + (m_fault == FileFault::FullDisk ? "No space left on device" : "Input/output error"));
    return lock;
}

void FaultyFileSystem::SyncEverything()
{
    // Fills the existing buffers instead of making new ones, because open files hold them too.
    for (const auto& [path, content] : m_names)
        *content = ContentOf(*Native().Open(path, OpenMode::Read));
    m_syncedNames = m_names;
}

} // namespace Testing
