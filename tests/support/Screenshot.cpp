/*
 * Captures the screen or decodes a PNG into a texture, and offers matchers to check its colours.
 * Count walks the raw pixels and asks the matcher only where the colour changes. Colours are
 * compared channel by channel, alpha included, and print as numbers when a check fails.
 */
#include "support/Screenshot.h"

#include "engine/base/Device.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"

#include <cstdlib>
#include <cstring>

// GoogleTest finds this through the argument's namespace, so it must stay in Engine.
void Engine::PrintTo(const Color& color, std::ostream* out)
{
    *out << Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", color.r, color.g, color.b, color.a);
}

namespace Testing
{
namespace
{

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + testing::PrintToString(expected))
{
    const Engine::Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance;
}

} // namespace

void SetScreenSize(int width, int height)
{
    Engine::Device::Current().screenWidth = width;
    Engine::Device::Current().screenHeight = height;
}

Screenshot::Screenshot() : m_picture(Engine::Screen::Capture())
{
    // Runs on through the whole process, so several pictures from one test get different names.
    static int taken = 0;
    const char* const folder = std::getenv("ZULMAR_SCREENSHOTS");
    // There is no current test outside a running one, and then nothing is saved.
    if (const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info(); folder && test)
        Save(Engine::Format("{0}/{1}.{2}.{3}.png", folder, test->test_suite_name(), test->name(), ++taken));
}

Screenshot::Screenshot(const std::string& pngFile) : m_picture(Engine::DecodePng(Engine::ReadFile(pngFile))) {}

int Screenshot::Count(const testing::Matcher<Engine::Color>& color, Engine::Rect area) const
{
    // The area is cut to the picture and its edges lose their fractions: from 2.7 to 5.5 it covers
    // the columns 2, 3 and 4. An area wholly outside counts 0.
    const glm::ivec2 from = glm::max(area.Min(), 0.0f);
    const glm::ivec2 to = glm::min(area.Max(), m_picture->Size());

    // Most pixels equal their neighbour, and asking a matcher is slow.
    const std::uint8_t* const pixels = m_picture->Pixels().data();
    const int width = m_picture->Width();
    int count = 0;
    for (int y = from.y; y < to.y; ++y)
    {
        bool matches = false;
        for (int x = from.x; x < to.x; ++x)
        {
            const std::uint8_t* const pixel = pixels + (y * width + x) * 4;
            // The first pixel of each row is always asked about, as it has no left neighbour
            // within the area. For red, red, blue the matcher runs twice.
            if (x == from.x || std::memcmp(pixel, pixel - 4, 4) != 0)
                matches = color.Matches(At(x, y));
            count += matches;
        }
    }
    return count;
}

void Screenshot::Save(const std::string& pngFile) const
{
    Engine::WriteFile(pngFile, Engine::EncodePng(*m_picture));
}

testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance)
{
    return IsNearColor(expected, tolerance);
}

testing::Matcher<Engine::Color> IsColor(std::string_view expected, float tolerance)
{
    // value() throws if the text cannot be read as a colour.
    return IsColor(Engine::Color::Parse(expected).value(), tolerance);
}

} // namespace Testing
