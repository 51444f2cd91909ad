/*
 * Opens scrambled bundles as decoding streams and keeps track of them by path. InitializeXorStream
 * installs the key that the decoder uses, so it belongs before the first load. Both load methods
 * find a slice of a file and pass it to OpenScrambled, which builds the stream, registers it and
 * wraps it in a bundle. On a restart the hook forgets the reader root and closes the registered
 * streams.
 */
#include "shell/core/XorStream.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/RestartHook.h"
#include "engine/io/Package.h"
#include "shell/core/AesHelper.h"
#include "shell/core/DecodeStream.h"
#include "shell/core/Utility.h"

#include <utility>

namespace Zulmar
{

using namespace Engine;
using Framework::ResourceBundle;

namespace
{

std::string s_readerRoot;

const RestartHook s_closeXorStreams(
    []
    {
        s_readerRoot.clear();
        XorStreamRegistry::Instance().ClearStream();
    });

// The key is counted from the bundle's own start, wherever in a package file that lies.
std::shared_ptr<ResourceBundle> OpenScrambled(const std::string& filePath, const std::optional<FileSlice>& slice)
{
    if (!slice)
        throw IoError(Format("There is no file '{0}'.", filePath));
    // The offset is used twice: it tells the decoder where the key starts, and the outer stream
    // where the bundle starts.
    const auto stream = std::make_shared<SubStream>(
        std::make_unique<DecodeStream>(slice->file, OpenMode::Read, slice->offset), slice->offset, slice->length);
    XorStreamRegistry::Instance().AddStream(filePath, stream);
    // Bundle and registry share this one stream, so closing it through the registry closes it for
    // the bundle too.
    return std::make_shared<ResourceBundle>([stream]() -> std::shared_ptr<Stream> { return stream; });
}

} // namespace

std::array<char16_t, 2> XorStreamSetup::Key()
{
    // The empty u"" turns the adjoining literal into UTF-16. It must hold at least two units, and
    // only the first two are used.
    constexpr std::u16string_view key = u"" ZULMAR_XOR_KEY;
    return {key[0], key[1]};
}

void XorStreamSetup::InitializeXorStream(bool useReaderRoot)
{
    DecodeStream::keys = Key();
    // GetFullPath strips a trailing slash, because the lookup adds its own. Passing false leaves a
    // root set earlier in place.
    if (useReaderRoot)
        s_readerRoot = Utility::Path::GetFullPath(Utility::Resource::ResourceRoot());
}

std::shared_ptr<ResourceBundle> XorStreamSetup::LoadReadOnlyFromXorStreamAsync(const std::string& filePath)
{
    const std::string name(FileName(filePath));
    // Folders in the path do not count for the search: "a/b/ui" is looked for as "ui", below the
    // reader root if one is set.
    return OpenScrambled(filePath, Package::Find(s_readerRoot.empty() ? name : s_readerRoot + "/" + name));
}

std::shared_ptr<ResourceBundle> XorStreamSetup::LoadReadWriteFromXorStreamAsync(const std::string& filePath)
{
    return OpenScrambled(filePath, Package::Locate(filePath));
}

std::string XorStreamSetup::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, std::string_view custom)
{
    return AesHelper::GetRandomString(length, useNum, useLow, useUpp, false, custom);
}

XorStreamRegistry& XorStreamRegistry::Instance()
{
    static XorStreamRegistry registry;
    return registry;
}

void XorStreamRegistry::AddStream(const std::string& path, std::shared_ptr<Stream> stream)
{
    m_streams.try_emplace(path, std::move(stream));
}

void XorStreamRegistry::ReleaseStream(const std::string& path)
{
    // The entry leaves the map before its stream is closed.
    if (const auto entry = m_streams.extract(path))
        entry.mapped()->Close();
}

void XorStreamRegistry::ClearStream()
{
    // The map is emptied first, so the loop walks over a list that nobody else can change while
    // streams close.
    for (const auto& [path, stream] : std::exchange(m_streams, {}))
        stream->Close();
}

} // namespace Zulmar
