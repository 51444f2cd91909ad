#pragma once

#include "engine/render/Painter.h"

namespace Engine
{

/// The picture on the device's screen: black, then each camera without a target by its depth, then the overlay.
/// Main thread only.
class Screen
{
public:
    /// Draws the scene as it is now, without a window, and reads it back. It is opaque, as a screen is.
    static std::shared_ptr<Texture> Capture();

    /// For the frame loop: draws the enabled cameras that have a target.
    static void DrawCameraTargets();

    /// Draws into the window, unless the window already shows this very picture. Answers whether it drew.
    bool Refresh();

    /// The window has lost its picture.
    void Invalidate() { m_revision.reset(); }

private:
    template <class Visit>
    void ForEachView(Visit visit);
    bool IsUnchanged();
    void Draw(const RenderTexture* target);

    std::vector<const Camera*> m_cameras;
    DrawList m_list;

    // What was drawn last. The calls are only compared: what they point at may be gone.
    std::optional<std::uint64_t> m_revision;
    std::vector<std::pair<View, std::size_t>> m_views;
    std::vector<DrawCall> m_calls;
};

} // namespace Engine
