#pragma once

#include <string>

namespace Testing
{

/// Incompressible bytes, the same for the same seed.
std::string Noise(std::size_t size, unsigned seed = 1);

} // namespace Testing
