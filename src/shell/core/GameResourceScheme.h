#pragma once

#include "framework/resource/ResourceScheme.h"

namespace Zulmar
{

/// Has the resource service name and protect its files through Utility::Resource and the XOR streams.
std::shared_ptr<const Framework::ResourceScheme> CreateGameResourceScheme();

} // namespace Zulmar
