#pragma once

#include "framework/resource/ResourceScheme.h"

namespace Framework
{

/// Where a sound copy of a resource is.
enum class ResourcePlace : std::uint8_t
{
    Missing,
    Packaged,
    Stored, ///< In the writable folder, under its own name.
    Staged  ///< In the writable folder, still under its temporary name.
};

/// The two folders and the files in them. A value that any thread may use.
struct ResourceFolders
{
    std::string PathOf(const ResourceInfo& resource, ResourcePlace place) const;
    std::string ListPath() const;
    std::string RecordsPath() const;

    /// The name that a file has until it takes `name`.
    std::string Temporary(const std::string& name) const;

    /// Throws Error for a list that is missing, damaged or signed with another key.
    VersionListPtr ReadList(const std::string& path) const;
    VersionListPtr OpenList(Engine::Bytes signedList) const;

    /// Empty where ReadList throws.
    VersionListPtr FindList(const std::string& path) const;

    std::shared_ptr<const ResourceScheme> scheme;
    std::string readOnly;
    std::string readWrite;
    bool usePackaged = true;
};

/// Whether the file holds exactly `resource`. Throws IoError.
bool HasDigestOf(const ResourceInfo& resource, const std::string& path);

/// Reads a file, which may lie inside the package. Throws IoError.
Engine::Bytes ReadLocatedFile(const std::string& path);

} // namespace Framework
