#pragma once

#include <string>
#include <string_view>

namespace Testing
{

/// A new, empty folder that goes with this object.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    /// Writes a file and the folders it needs, and answers its path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string m_path;
};

/// Has this program make its TempFolders on a memory volume, where there is a roomy one, and answers whether so. An
/// update syncs its whole volume, which on a busy disk would make a test wait for everybody else's files.
bool KeepTempFoldersInMemory();

} // namespace Testing
