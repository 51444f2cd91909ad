#pragma once

#include "framework/resource/ResourceBundle.h"

#include <array>
#include <map>

// Bundles that lie scrambled on disk and are decoded as they are read. Main thread only.
namespace Zulmar
{

class XorStreamSetup
{
public:
    /// The build's key, which the pack tool shares.
    static std::array<char16_t, 2> Key();

    /// Installs the key. With `useReaderRoot`, packaged bundles are looked for in the resource root from then on,
    /// and not at the top of the package.
    static void InitializeXorStream(bool useReaderRoot);

    /// Opens the packaged bundle with the file name of `filePath`, and registers its stream under `filePath`.
    /// Nothing is read until a worker asks the bundle for an asset. Throws Engine::IoError.
    static std::shared_ptr<Framework::ResourceBundle> LoadReadOnlyFromXorStreamAsync(const std::string& filePath);

    /// The same for a bundle that is a file of its own.
    static std::shared_ptr<Framework::ResourceBundle> LoadReadWriteFromXorStreamAsync(const std::string& filePath);

    /// As AesHelper's, without punctuation.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, std::string_view custom);
};

/// The open streams, by the path of their bundle.
class XorStreamRegistry
{
public:
    static XorStreamRegistry& Instance();

    /// A path that is registered keeps its first stream.
    void AddStream(const std::string& path, std::shared_ptr<Engine::Stream> stream);

    /// Closes the stream and forgets it. An unknown path is no error.
    void ReleaseStream(const std::string& path);
    void ClearStream();

private:
    std::map<std::string, std::shared_ptr<Engine::Stream>> m_streams;
};

} // namespace Zulmar
