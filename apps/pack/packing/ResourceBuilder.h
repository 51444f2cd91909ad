#pragma once

#include "pack/packing/Project.h"

namespace Packing
{

struct BuiltResource
{
    Framework::ResourceInfo info;
    Engine::Bytes stored; ///< As a package and the writable folder hold it.
    Engine::Bytes compressed;
};

/// Reads the assets of one of the project's resources, then bundles, scrambles and compresses them.
BuiltResource BuildResource(const Project& project, const Framework::ResourceInfo& plan);

} // namespace Packing
