#pragma once

#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace Testing
{

/// For EXPECT_TRUE. Not a number is near nothing.
inline testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f)
{
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace Testing
