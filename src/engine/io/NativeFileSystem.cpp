#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace Engine
{
namespace
{

[[noreturn]] void ThrowIoError(std::string_view action, const std::string& path, int code = errno)
{
    throw IoError(Format("Cannot {0} '{1}': {2}", action, path, std::generic_category().message(code)));
}

// A link counts as neither a file nor a folder.
FileKind KindOf(const std::string& folder, const dirent& entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN)
    {
        struct stat status{};
        if (lstat((folder + "/" + entry.d_name).c_str(), &status) != 0)
            ThrowIoError("list", folder);
        type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    return type == DT_DIR ? FileKind::Folder : type == DT_REG ? FileKind::Regular : FileKind::Other;
}

class NativeFile final : public File
{
public:
    NativeFile(const std::string& path, int flags)
        : m_path(path), m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (m_descriptor < 0)
            ThrowIoError("open", path);
    }
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;
    ~NativeFile() override { close(m_descriptor); }

    std::size_t Read(std::uint64_t offset, std::span<std::byte> buffer) override
    {
        std::size_t done = 0;
        while (done < buffer.size())
        {
            const ssize_t count = pread(m_descriptor, &buffer[done], buffer.size() - done, off_t(offset + done));
            if (count == 0)
                break;
            done += Moved(count, "read");
        }
        return done;
    }

    void Write(std::uint64_t offset, ByteView bytes) override
    {
        for (std::size_t done = 0; done < bytes.size();)
            done += Moved(pwrite(m_descriptor, &bytes[done], bytes.size() - done, off_t(offset + done)), "write");
    }

    std::uint64_t Size() override
    {
        struct stat status{};
        if (fstat(m_descriptor, &status) != 0)
            ThrowIoError("measure", m_path);
        return status.st_size;
    }

    void Sync() override
    {
        if (fsync(m_descriptor) != 0)
            ThrowIoError("sync", m_path);
    }

    // A failure here shows again in Sync, where it counts.
    void StartSync() override { sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

    void SyncVolume() const
    {
        if (syncfs(m_descriptor) != 0)
            ThrowIoError("sync", m_path);
    }

private:
    std::size_t Moved(ssize_t count, std::string_view action) const
    {
        if (count < 0 && errno != EINTR)
            ThrowIoError(action, m_path);
        return count < 0 ? 0 : count;
    }

    std::string m_path;
    int m_descriptor;
};

class NativeFileSystem final : public FileSystem
{
public:
    std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override
    {
        constexpr int flags[] = {O_RDONLY, O_RDWR | O_CREAT, O_RDWR | O_CREAT | O_TRUNC};
        return std::make_unique<NativeFile>(path, flags[static_cast<int>(mode)]);
    }

    std::optional<FileStatus> Status(const std::string& path) override
    {
        struct stat status{};
        if (stat(path.c_str(), &status) != 0)
        {
            if (errno == ENOENT || errno == ENOTDIR)
                return std::nullopt;
            ThrowIoError("look at", path);
        }
        if (S_ISREG(status.st_mode))
            return FileStatus{FileKind::Regular, static_cast<std::uint64_t>(status.st_size)};
        return FileStatus{S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other};
    }

    // Without std::filesystem, which splits every entry's path into its parts.
    std::vector<FolderEntry> List(const std::string& folder) override
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
        if (!listing)
            ThrowIoError("list", folder);
        std::vector<FolderEntry> entries;
        for (;;)
        {
            errno = 0;
            const dirent* const entry = readdir(listing.get());
            if (!entry)
                break;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                entries.push_back({std::string(name), KindOf(folder, *entry)});
        }
        if (errno != 0)
            ThrowIoError("list", folder);
        return entries;
    }

    void CreateFolders(const std::string& folder) override
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            ThrowIoError("create", folder, error.value());
    }

    void Rename(const std::string& from, const std::string& to) override
    {
        if (std::rename(from.c_str(), to.c_str()) != 0)
            ThrowIoError("rename a file to", to);
    }

    void Remove(const std::string& path) override
    {
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            ThrowIoError("remove", path);
    }

    void SyncFolder(const std::string& folder) override { NativeFile(folder, O_RDONLY | O_DIRECTORY).Sync(); }
    void SyncVolume(const std::string& folder) override { NativeFile(folder, O_RDONLY | O_DIRECTORY).SyncVolume(); }
};

} // namespace

FileSystem& FileSystem::Native()
{
    static NativeFileSystem native;
    return native;
}

} // namespace Engine
