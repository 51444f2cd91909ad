#pragma once

#include "engine/base/Math.h"

namespace Zulmar
{

/// The size that the game is designed for, and how the screen compares with it. Main thread only.
class ScreenDefinition
{
public:
    static constexpr float DevelopWidth = 1920;
    static constexpr float DevelopHeigh = 1080;
    static constexpr float DevelopRate = DevelopHeigh / DevelopWidth;

    /// The screen's height over its width, as it was when first asked for in this run.
    static float ScreenRate();

    /// At least as wide as 16:9.
    static bool IsWideScreen() { return DevelopRate >= ScreenRate(); }

    /// The 16:9 band across the middle of the screen as it is now, in pixels.
    static Engine::Rect GetFitNarrowScreenSafeArea();
};

} // namespace Zulmar
