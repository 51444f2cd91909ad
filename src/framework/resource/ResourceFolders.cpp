/*
 * Builds the paths of resources, lists and records from two folders and the names that the scheme
 * gives, and reads files from them. ReadList and FindList lead to OpenList, which pairs the signed
 * bytes with the key file of the read-only folder. Verifying and parsing then happen afresh, or
 * through an OpenedList that may already hold the result.
 */
#include "framework/resource/ResourceFolders.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Package.h"

namespace Framework
{

using namespace Engine;

std::string ResourceFolders::PathOf(const ResourceInfo& resource, ResourcePlace place) const
{
    if (place == ResourcePlace::Packaged)
        return readOnly + "/" + scheme->FileName(resource, true);
    const std::string path = readWrite + "/" + scheme->FileName(resource, false);
    // Missing gives the same path as Stored. With the file name "a.dat" and the extension "tmp",
    // Staged gives "a.dat.tmp" in the writable folder.
    return place == ResourcePlace::Staged ? Temporary(path) : path;
}

std::string ResourceFolders::ListPath() const
{
    return readWrite + "/" + scheme->ListName();
}

std::string ResourceFolders::RecordsPath() const
{
    return readWrite + "/" + scheme->LocalListName(false);
}

std::string ResourceFolders::Temporary(const std::string& name) const
{
    return name + "." + scheme->TempExtension();
}

VersionListPtr OpenedList::Open(Bytes signedList, Bytes key)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_list && m_key == key && m_list->signedBytes == signedList)
            return m_list;
    }
    // Runs unlocked, so a long verification holds up no other thread. Two callers that miss
    // together each open a list, and the later one to lock is kept.
    VersionListPtr list = std::make_shared<VersionList>(VersionList::Open(std::move(signedList), AsText(key)));
    const std::lock_guard lock(m_mutex);
    m_key = std::move(key);
    m_list = list;
    return list;
}

VersionListPtr ResourceFolders::ReadList(const std::string& path, OpenedList* opened) const
{
    return OpenList(ReadLocatedFile(path), opened);
}

VersionListPtr ResourceFolders::OpenList(Bytes signedList, OpenedList* opened) const
{
    // Read on each call, even with `opened`, since the key is part of what is compared there.
    Bytes key = ReadLocatedFile(Format("{0}/{1}", readOnly, ListKeyFileName));
    if (opened)
        return opened->Open(std::move(signedList), std::move(key));
    return std::make_shared<VersionList>(VersionList::Open(std::move(signedList), AsText(key)));
}

VersionListPtr ResourceFolders::FindList(const std::string& path, OpenedList* opened) const
{
    try
    {
        // A file that is not found gives an empty answer without a warning.
        return Package::Locate(path) ? ReadList(path, opened) : nullptr;
    }
    catch (const Error& error)
    {
        Log::Warning(Format("Cannot use '{0}': {1}", path, error.what()));
        return nullptr;
    }
}

bool HasDigestOf(const ResourceInfo& resource, const std::string& path)
{
    Sha256Hasher hasher;
    ForEachPiece(*OpenForReading(path), [&](ByteView piece) { hasher.Update(piece); });
    return hasher.Finish() == resource.digest;
}

Bytes ReadLocatedFile(const std::string& path)
{
    const std::unique_ptr<Stream> file = OpenForReading(path);
    Bytes content(file->Length());
    // A read may give less than the stated length; without the cut, the content would end in bytes
    // that the file does not hold.
    content.resize(file->Read(content));
    return content;
}

} // namespace Framework
