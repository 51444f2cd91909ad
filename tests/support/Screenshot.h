#pragma once

#include "engine/render/Texture.h"

#include <gmock/gmock.h>

namespace Engine
{

void PrintTo(const Color& color, std::ostream* out);

} // namespace Engine

namespace Testing
{

/// A small screen keeps a test that draws quick.
void SetScreenSize(int width, int height);

/// What the screen shows of the scene as it is when this is made.
///
///     EXPECT_THAT(Screenshot().At(10, 20), IsColor("red"));
///
/// With ZULMAR_SCREENSHOTS set to a folder, each is saved there under its test's name, to be looked at.
class Screenshot
{
public:
    Screenshot();

    /// One that the player has saved.
    explicit Screenshot(const std::string& pngFile);

    /// From the bottom left.
    Engine::Color At(int x, int y) const { return m_picture->GetPixel(x, y); }

    /// How many pixels have this colour, in the whole picture or in a part of it.
    int Count(const testing::Matcher<Engine::Color>& color, Engine::Rect area = {0, 0, 1e6f, 1e6f}) const;

    const Engine::Texture& Picture() const { return *m_picture; }
    void Save(const std::string& pngFile) const;

private:
    std::shared_ptr<Engine::Texture> m_picture;
};

/// Each channel lies within `tolerance`. A text is read as Color::Parse does.
testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance = 0.02f);
testing::Matcher<Engine::Color> IsColor(std::string_view expected, float tolerance = 0.02f);

} // namespace Testing
