#pragma once

#include <cstdint>

namespace Engine
{

/// Counts the changes to all textures, meshes and materials, so that a frame equal to the last need not be drawn.
/// Any thread.
class RenderRevision
{
public:
    static void Advance();
    static std::uint64_t Current();
};

} // namespace Engine
