#pragma once

#include "engine/base/Math.h"

namespace Engine
{

struct Ray
{
    Vector3 origin;
    Vector3 direction; ///< Of length 1.
};

} // namespace Engine
