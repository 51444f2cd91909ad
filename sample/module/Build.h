#pragma once

#include "engine/base/Color.h"

namespace Zulmar::Hotfix
{

/// All that tells the packaged module from its update. Each file in builds/ defines it for one of them.
struct Build
{
    static const Build Current;

    const char* name;
    Engine::Color color;
};

} // namespace Zulmar::Hotfix
