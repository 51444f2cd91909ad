/*
 * Creates uniquely named folders below the system's temporary folder and deletes them with their
 * content when their objects go.
 */
#include "support/TempFolder.h"

#include "engine/base/Error.h"
#include "engine/io/FileSystem.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Testing
{

TempFolder::TempFolder() : m_path(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "zulmar-XXXXXX")
{
    // Replaces the six X in m_path itself, so the member then holds the real name.
    if (!mkdtemp(m_path.data()))
        throw Engine::IoError("Cannot create " + m_path);
}

TempFolder::~TempFolder()
{
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const
{
    Engine::WriteFile(*this / name, Engine::AsBytes(content));
    return *this / name;
}

bool KeepTempFoldersInMemory()
{
    constexpr const char* Volume = "/dev/shm";
    constexpr std::uintmax_t Room = 512 << 20;

    std::error_code ignored;
    // TMPDIR is what temp_directory_path looks at, so this affects only folders made afterwards.
    return access(Volume, W_OK) == 0 && std::filesystem::space(Volume, ignored).available >= Room &&
           setenv("TMPDIR", Volume, 1) == 0;
}

} // namespace Testing
