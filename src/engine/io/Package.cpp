#include "engine/io/Package.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"

#include <minizip/unzip.h>

#include <filesystem>
#include <unordered_map>

namespace Engine
{
namespace
{

using SlicesByPath = std::unordered_map<std::string, FileSlice>;

std::string s_packageRoot;
SlicesByPath s_zipEntries;

SlicesByPath ReadZipIndex(const std::string& path)
{
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(path.c_str()), unzClose);
    if (!zip)
        throw IoError(Format("The package '{0}' is neither a folder nor a zip file.", path));

    SlicesByPath entries;
    for (int step = unzGoToFirstFile(zip.get()); step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(zip.get()))
    {
        unz_file_info64 info{};
        char name[1024] = {};
        if (step != UNZ_OK ||
            unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip.get()) != UNZ_OK)
            throw IoError(Format("The package '{0}' is damaged.", path));
        const std::uint64_t offset = unzGetCurrentFileZStreamPos64(zip.get());
        unzCloseCurrentFile(zip.get());
        if (info.compression_method != 0)
            throw IoError(Format("'{0}' is compressed in the package '{1}'; entries must be stored.", name, path));
        entries[path + "/" + name] = {path, offset, info.uncompressed_size};
    }
    return entries;
}

} // namespace

Bytes FileSlice::Read() const
{
    const std::unique_ptr<File> source = FileSystem::Current().Open(file, OpenMode::Read);
    Bytes content(std::min(length, source->Size()));
    if (source->Read(offset, content) != length)
        throw IoError(Format("'{0}' is shorter than it should be.", file));
    return content;
}

void Package::Mount(const std::string& path)
{
    std::string root = path.empty() ? "" : std::filesystem::absolute(path).lexically_normal().string();
    if (root.ends_with('/'))
        root.pop_back();
    s_zipEntries = root.empty() || FolderExists(root) ? SlicesByPath() : ReadZipIndex(root);
    s_packageRoot = std::move(root);
}

const std::string& Package::Root()
{
    return s_packageRoot;
}

std::optional<FileSlice> Package::Locate(const std::string& path)
{
    if (const auto entry = s_zipEntries.find(path); entry != s_zipEntries.end())
        return entry->second;
    const std::optional<FileStatus> status = FileSystem::Current().Status(path);
    if (!status || status->kind != FileKind::Regular)
        return std::nullopt;
    return FileSlice{path, 0, status->size};
}

std::optional<FileSlice> Package::Find(const std::string& name)
{
    return !s_packageRoot.empty() && IsContainedPath(name) ? Locate(s_packageRoot + "/" + name) : std::nullopt;
}

} // namespace Engine
