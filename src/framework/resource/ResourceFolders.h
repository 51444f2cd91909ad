#pragma once

#include "framework/resource/ResourceScheme.h"

#include <mutex>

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

/// The list that was opened last, kept with the key that verified it. Verifying and parsing depend on nothing but the
/// signed bytes and the key, so the same bytes under the same key give that very list again. Any thread may use it.
class OpenedList
{
public:
    /// Throws FormatError as VersionList::Open does, and then keeps what it had.
    VersionListPtr Open(Engine::Bytes signedList, Engine::Bytes key);

private:
    std::mutex m_mutex;
    Engine::Bytes m_key;
    VersionListPtr m_list;
};

/// The two folders and the files in them. A value that any thread may use.
struct ResourceFolders
{
    std::string PathOf(const ResourceInfo& resource, ResourcePlace place) const;
    std::string ListPath() const;
    std::string RecordsPath() const;

    /// The name that a file has until it takes `name`.
    std::string Temporary(const std::string& name) const;

    /// Throws Error for a list that is missing, damaged or signed with another key. The file is read each time, and
    /// `opened`, where given, spares verifying and parsing it again while its bytes and the key stay the same.
    VersionListPtr ReadList(const std::string& path, OpenedList* opened = nullptr) const;
    VersionListPtr OpenList(Engine::Bytes signedList, OpenedList* opened = nullptr) const;

    /// Empty, with a warning, where ReadList throws.
    VersionListPtr FindList(const std::string& path, OpenedList* opened = nullptr) const;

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
