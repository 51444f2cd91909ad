#pragma once

#include "engine/io/Asset.h"

#include <optional>

namespace Engine
{

/// What lies in the package's folder "Packaged": the few files that must be there before any resource is.
/// Documents link to them with {"packaged": NAME}. Loads at once, on the main thread.
class PackagedAssets
{
public:
    /// The text `name`, stored with the extension ".json" or ".txt". Nothing when there is none.
    static std::optional<std::string> Text(const std::string& name);

    /// `name` has its extension. Callers share one asset while any of them keeps it. Throws an Error that names
    /// the file when it is missing or broken.
    static std::shared_ptr<Asset> Load(const std::string& name);

    /// Starts decoding the pictures that the packaged document `name` links to, each on a thread of its own, so that
    /// the Load of each finds it decoded, or waits for it. It neither throws nor logs: what finding, reading or
    /// decoding a picture throws, its Load throws, and a document that is missing or does not read is left alone.
    /// Cheap on the calling thread: it reads the files.
    static void Prefetch(const std::string& name);

    /// Empty when the asset is not a T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(Load(name));
    }
};

} // namespace Engine
