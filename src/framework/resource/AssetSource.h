#pragma once

#include "engine/base/Error.h"
#include "framework/resource/ResourceCallbacks.h"

namespace Framework
{

class LoadAssetError : public Engine::Error
{
public:
    LoadAssetError(LoadAssetStatus reason, const std::string& message) : Error(message), status(reason) {}

    LoadAssetStatus status;
};

/// The way to one asset's bytes.
struct AssetReader
{
    /// Runs on a worker thread. Throws Error.
    std::function<Engine::Bytes()> read;

    /// Keeps the asset's resource open. It is let go on the main thread, with the asset.
    std::shared_ptr<void> lease;
};

/// Finds an asset by its name, on the main thread. Throws Error.
using AssetSource = std::function<AssetReader(const std::string& assetName)>;

} // namespace Framework
