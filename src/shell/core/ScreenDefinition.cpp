/*
 * Measures the screen against the design's shape. The ratio is computed once and kept until the
 * restart hook drops it, while the safe area is worked out from the current size on each call.
 */
#include "shell/core/ScreenDefinition.h"

#include "engine/base/Device.h"
#include "engine/base/RestartHook.h"

#include <optional>

namespace Zulmar
{
namespace
{

std::optional<float> s_screenRate;

const Engine::RestartHook s_forgetScreenRate([] { s_screenRate.reset(); });

Engine::Vector2 ScreenSize()
{
    return {Engine::Device::Current().screenWidth, Engine::Device::Current().screenHeight};
}

} // namespace

float ScreenDefinition::ScreenRate()
{
    if (!s_screenRate)
        s_screenRate = ScreenSize().y / ScreenSize().x;
    return *s_screenRate;
}

Engine::Rect ScreenDefinition::GetFitNarrowScreenSafeArea()
{
    const Engine::Vector2 screen = ScreenSize();
    // A 1200 by 1000 screen gives a band 675 high that starts at 162.5; on a screen wider than
    // 16:9 the start is negative.
    const float height = DevelopRate * screen.x;
    return {0, (screen.y - height) / 2, screen.x, height};
}

} // namespace Zulmar
