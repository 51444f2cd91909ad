#pragma once

#include "framework/core/Service.h"

namespace Zulmar
{

/// The service behind GameEntry::Platform. It has no members of its own.
class PlatformComponent final : public Framework::Service
{
};

} // namespace Zulmar
