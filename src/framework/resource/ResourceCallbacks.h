#pragma once

#include "engine/base/Delegate.h"
#include "engine/io/Asset.h"

#include <any>
#include <cstdint>

namespace Framework
{

enum class LoadAssetStatus
{
    NotExist,  ///< No such asset.
    NotReady,  ///< The resources are not initialised or checked yet, or the asset's resource has not arrived.
    AssetError ///< It cannot be read or decoded, or it is not what the signed list says.
};

/// One of the two is called, once. Without `failure`, a failure is logged.
struct LoadAssetCallbacks
{
    /// `duration` is in seconds.
    Engine::Delegate<void(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                          const std::any& userData)>
        success = nullptr;
    Engine::Delegate<void(const std::string& assetName, LoadAssetStatus status, const std::string& errorMessage,
                          const std::any& userData)>
        failure = nullptr;
};

/// One of the two is called, once.
struct UpdateVersionListCallbacks
{
    Engine::Delegate<void(const std::string& downloadPath, const std::string& downloadUri)> success = nullptr;
    Engine::Delegate<void(const std::string& downloadUri, const std::string& errorMessage)> failure = nullptr;
};

struct ResourceCheckResult
{
    int movedCount = 0;   ///< Files that an interrupted update left behind, now put in their places.
    int removedCount = 0; ///< Files that no list names.
    int updateCount = 0;  ///< While this is not 0, the version that was checked is not the installed one.
    std::int64_t updateTotalLength = 0;
    std::int64_t updateTotalCompressedLength = 0;
};

using CheckResourcesCallback = Engine::Delegate<void(const ResourceCheckResult& result)>;

/// `result` is true when every resource has arrived and their version is the installed one.
using UpdateResourcesCallback = Engine::Delegate<void(bool result)>;

} // namespace Framework
