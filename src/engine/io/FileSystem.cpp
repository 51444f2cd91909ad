#include "engine/io/FileSystem.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <ranges>

namespace Engine
{
namespace
{

FileSystem* s_replacement = nullptr;

void CollectFiles(const std::string& folder, const std::string& prefix, std::vector<std::string>& files)
{
    for (const FolderEntry& entry : FileSystem::Current().List(folder))
    {
        if (entry.kind == FileKind::Folder)
            CollectFiles(folder + "/" + entry.name, prefix + entry.name + "/", files);
        else
            files.push_back(prefix + entry.name);
    }
}

bool HasKind(const std::string& path, FileKind kind)
{
    const std::optional<FileStatus> status = FileSystem::Current().Status(path);
    return status && status->kind == kind;
}

std::unique_ptr<File> CreateFile(const std::string& path, ByteView content)
{
    FileSystem::Current().CreateFolders(ParentFolder(path));
    std::unique_ptr<File> file = FileSystem::Current().Open(path, OpenMode::Replace);
    file->Write(0, content);
    return file;
}

} // namespace

FileSystem& FileSystem::Current()
{
    return s_replacement ? *s_replacement : Native();
}

void FileSystem::SetCurrent(FileSystem& replacement)
{
    s_replacement = &replacement;
}

bool FileExists(const std::string& path)
{
    return HasKind(path, FileKind::Regular);
}

bool FolderExists(const std::string& path)
{
    return HasKind(path, FileKind::Folder);
}

std::string ParentFolder(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string_view FileName(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string_view FileExtension(std::string_view path)
{
    const std::string_view name = FileName(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

bool IsContainedPath(std::string_view name)
{
    const auto isBad = [](const auto& piece)
    {
        const std::string_view part(piece.begin(), piece.end());
        return part.empty() || part == "." || part == "..";
    };
    return !name.empty() && name.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           std::ranges::none_of(name | std::views::split('/'), isBad);
}

Bytes ReadFile(const std::string& path)
{
    const std::unique_ptr<File> file = FileSystem::Current().Open(path, OpenMode::Read);
    Bytes content(file->Size());
    content.resize(file->Read(0, content));
    return content;
}

std::string ReadTextFile(const std::string& path)
{
    return std::string(StripByteOrderMark(AsText(ReadFile(path))));
}

void WriteFile(const std::string& path, ByteView content)
{
    CreateFile(path, content);
}

void WriteFileAtomically(const std::string& path, ByteView content)
{
    FileSystem& files = FileSystem::Current();
    const std::string draft = path + ".new";
    try
    {
        CreateFile(draft, content)->Sync();
        files.Rename(draft, path);
    }
    catch (const IoError&)
    {
        files.Remove(draft);
        throw;
    }
    files.SyncFolder(ParentFolder(path));
}

std::vector<std::string> ListFilesRecursively(const std::string& folder)
{
    std::vector<std::string> files;
    CollectFiles(folder, "", files);
    std::ranges::sort(files);
    return files;
}

void EmptyFolder(const std::string& folder)
{
    for (const FolderEntry& entry : FileSystem::Current().List(folder))
    {
        const std::string path = folder + "/" + entry.name;
        if (entry.kind == FileKind::Folder)
            EmptyFolder(path);
        FileSystem::Current().Remove(path);
    }
}

} // namespace Engine
