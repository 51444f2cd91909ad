#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Paths are UTF-8 texts with forward slashes. Every failure is an IoError that names the path.
namespace Engine
{

/// An open file, closed with this object. It has no position, so several threads may read it at once.
class File
{
public:
    virtual ~File() = default;

    /// Fills `buffer` from `offset` on and answers the count, which is short only at the end of the file.
    virtual std::size_t Read(std::uint64_t offset, std::span<std::byte> buffer) = 0;
    virtual void Write(std::uint64_t offset, ByteView bytes) = 0;
    virtual std::uint64_t Size() = 0;

    /// Blocks until the content is on disk. The file's name is its folder's business.
    virtual void Sync() = 0;

    /// Starts putting what was written so far on disk, and returns at once, so that a later Sync has less to wait
    /// for. Only Sync makes the content durable, and only Sync reports a failure.
    virtual void StartSync() = 0;
};

enum class OpenMode
{
    Read,
    Update, ///< Read and write; made when missing.
    Replace ///< Like Update, but emptied first.
};

enum class FileKind
{
    Regular,
    Folder,
    Other
};

struct FileStatus
{
    FileKind kind = FileKind::Regular;
    std::uint64_t size = 0;
};

struct FolderEntry
{
    std::string name;
    FileKind kind = FileKind::Regular; ///< A symbolic link is Other, wherever it leads.
};

/// Every file operation goes through here, so that a test can fail any one of them or cut the power.
/// Any thread may call it.
class FileSystem
{
public:
    /// The operating system's, unless a test has put another in its place.
    static FileSystem& Current();
    static FileSystem& Native();

    /// Only while no other thread uses files. `replacement` stays the caller's.
    static void SetCurrent(FileSystem& replacement);

    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode) = 0;

    /// Follows symbolic links. Nothing when there is no such file.
    virtual std::optional<FileStatus> Status(const std::string& path) = 0;

    /// In no set order.
    virtual std::vector<FolderEntry> List(const std::string& folder) = 0;

    /// Makes the folder and those above it, as far as they are missing.
    virtual void CreateFolders(const std::string& folder) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// Removes a file, a link or an empty folder. One that is already gone is no error.
    virtual void Remove(const std::string& path) = 0;

    /// Blocks until the names in `folder` are on disk.
    virtual void SyncFolder(const std::string& folder) = 0;

    /// Blocks until everything on the volume that holds `folder` is on disk, names and contents.
    virtual void SyncVolume(const std::string& folder) = 0;

    /// Whether it wants its operations one after another, in an order that is the same in every run, as one that
    /// brings a fault on the Nth operation does. Work that is shared among threads for speed is then done on one.
    virtual bool NeedsSetOrder() const { return false; }
};

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

/// What stands before the last slash; "." when there is none.
std::string ParentFolder(std::string_view path);

/// What stands after the last slash.
std::string_view FileName(std::string_view path);

/// The file name's last dot and what follows it, or nothing.
std::string_view FileExtension(std::string_view path);

/// Whether `name` is relative and stays inside any folder it is appended to.
bool IsContainedPath(std::string_view name);

Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);

/// Creates or overwrites `path`, and its folders. A crash may leave it half written.
void WriteFile(const std::string& path, ByteView content);

/// Replaces `path` so that a crash leaves the old content or the new, never a mix.
/// Blocks until the data is on disk.
void WriteFileAtomically(const std::string& path, ByteView content);

/// The files at any depth below `folder`, relative to it and sorted. Symbolic links are listed, not followed.
std::vector<std::string> ListFilesRecursively(const std::string& folder);

/// Removes everything inside `folder`. Symbolic links are removed, not followed.
void EmptyFolder(const std::string& folder);

} // namespace Engine
