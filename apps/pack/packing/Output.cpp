#include "pack/packing/Output.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"

#include <minizip/zip.h>

#include <filesystem>

namespace Packing
{

using namespace Engine;

namespace
{

/// A file or folder that goes with this object, unless it has been renamed.
class Draft
{
public:
    explicit Draft(std::string path) : m_path(std::move(path)) { std::filesystem::remove_all(m_path); }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    ~Draft()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class FolderOutput final : public Output
{
public:
    explicit FolderOutput(const std::string& path) : m_path(path), m_draft(path + ".partial") {}

    void Add(const std::string& name, ByteView content) override { WriteFile(m_draft.Path() + "/" + name, content); }

    void Finish() override
    {
        FileSystem& files = FileSystem::Current();
        if (!files.Status(m_path))
            return files.Rename(m_draft.Path(), m_path);

        const Draft earlier(m_path + ".replaced");
        files.Rename(m_path, earlier.Path());
        try
        {
            files.Rename(m_draft.Path(), m_path);
        }
        catch (const IoError&)
        {
            files.Rename(earlier.Path(), m_path);
            throw;
        }
    }

private:
    std::string m_path;
    Draft m_draft;
};

class ZipOutput final : public Output
{
public:
    explicit ZipOutput(const std::string& path) : m_path(path), m_draft(path + ".partial")
    {
        FileSystem::Current().CreateFolders(ParentFolder(path));
        m_zip.reset(zipOpen64(m_draft.Path().c_str(), APPEND_STATUS_CREATE));
        Require(m_zip != nullptr);
    }

    void Add(const std::string& name, ByteView content) override
    {
        constexpr int Stored = 0;

        zip_fileinfo info{};
        info.tmz_date.tm_year = 1980;
        info.tmz_date.tm_mday = 1;
        Require(content.size() <= INT32_MAX &&
                zipOpenNewFileInZip(m_zip.get(), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Stored, 0) ==
                    ZIP_OK &&
                zipWriteInFileInZip(m_zip.get(), content.data(), content.size()) == ZIP_OK &&
                zipCloseFileInZip(m_zip.get()) == ZIP_OK);
    }

    void Finish() override
    {
        Require(zipClose(m_zip.release(), nullptr) == ZIP_OK);
        FileSystem::Current().Rename(m_draft.Path(), m_path);
    }

private:
    void Require(bool succeeded) const
    {
        if (!succeeded)
            throw IoError(Format("Cannot write '{0}'.", m_path));
    }

    std::string m_path;
    Draft m_draft;
    std::unique_ptr<void, void (*)(void*)> m_zip{nullptr, [](void* zip) { zipClose(zip, nullptr); }};
};

} // namespace

std::unique_ptr<Output> CreateFolderOutput(const std::string& path, const std::string& mark)
{
    std::string folder = std::filesystem::weakly_canonical(std::filesystem::absolute(path));
    if (folder.ends_with('/'))
        folder.pop_back();
    FileSystem& files = FileSystem::Current();
    if (files.Status(path) && !FileExists(folder + "/" + mark) && !(FolderExists(path) && files.List(path).empty()))
        throw IoError(Format("'{0}' is in the way: it is neither empty nor an earlier output.", path));
    return std::make_unique<FolderOutput>(folder);
}

std::unique_ptr<Output> CreateZipOutput(const std::string& path)
{
    return std::make_unique<ZipOutput>(path);
}

} // namespace Packing
