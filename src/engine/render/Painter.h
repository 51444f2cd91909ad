#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

// Turns draw calls into GL calls. For the source files of this folder only.
namespace Engine
{

/// How one list of draws is seen.
struct View
{
    static View Of(const Camera& camera);

    /// The whole of a surface, with its pixels as the world.
    static View Flat(Vector2 size, std::optional<Color> background);

    Rect pixels;
    Matrix4 worldToView;
    std::optional<Color> background;

    bool operator==(const View&) const = default;
};

/// Draws into `target`, or without one into the window. Each call starts with a fresh depth buffer and no masks.
void Paint(const RenderTexture* target, const View& view, std::span<const DrawCall> calls);

} // namespace Engine
