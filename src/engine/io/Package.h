#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{

/// Where some bytes lie: a whole file, or an entry inside a package file.
struct FileSlice
{
    std::string file;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;

    /// Throws IoError.
    Bytes Read() const;
};

/// The application's read-only files: a folder, or a zip file whose entries are stored without compression.
/// Either way a packaged file has the path Root() + "/" + its name.
///
/// The Application mounts it. Between mounts any thread may use it.
class Package
{
public:
    /// An empty path mounts nothing. Throws IoError for what is neither a folder nor such a zip file.
    static void Mount(const std::string& path);

    /// Absolute, without a closing slash.
    static const std::string& Root();

    /// Finds any file by its path, inside the package or outside it. Nothing when there is none.
    static std::optional<FileSlice> Locate(const std::string& path);

    /// Finds a packaged file by its name.
    static std::optional<FileSlice> Find(const std::string& name);
};

} // namespace Engine
