#pragma once

#include "shell/core/Records.h"

#include <functional>

// Every failure is an Engine::Error that names the file at fault, and leaves `out` as it was. Packing gives
// Utility::Resource the project's configuration, so no game may be using another in the same process.
namespace Packing
{

struct PackOptions
{
    std::string project;
    std::string keyFile;
    std::int32_t resourceVersion = 0;

    /// An earlier output of the same kind is replaced as a whole. Anything else that is in the way is an error.
    std::string out;

    // For a release.
    std::string baseUrl = {};
    std::string downloadUrl = {};

    std::function<void(std::size_t done, std::size_t total)> onProgress = nullptr;

    /// Of what packs but will not run, such as a project whose module has not been built.
    std::function<void(const std::string& text)> onWarning = nullptr;
};

/// Writes a new private key that only its owner can read. It never replaces one. It is on disk once this returns, and
/// an error leaves no partial file.
void MakeKey(const std::string& path);

/// Writes a folder, or a zip file when `out` ends in ".zip". Answers its version record.
Zulmar::VersionInfo MakePackage(const PackOptions& options);

/// Answers its version record.
Zulmar::VersionInfo MakeRelease(const PackOptions& options);

} // namespace Packing
