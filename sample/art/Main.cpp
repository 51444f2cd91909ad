// Draws the pictures and clips of the sample, and one for the tests. It runs in the project folder.

#include "ClipWriter.h"

#include <png.h>

#include <iostream>

namespace Art
{

Picture Paint(int width, int height, const std::function<vec4(vec2)>& colorAt)
{
    Picture picture{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Samples pixel centres and turns y upwards: at 1280 by 720 the first pixel is
            // (-639.5, 359.5). The clamp keeps the rounded value within a byte.
            const vec4 color = glm::clamp(colorAt({x + 0.5f - width / 2.0f, height / 2.0f - y - 0.5f}), 0.0f, 1.0f);
            for (int channel = 0; channel < 4; ++channel)
                picture.rgba.push_back(static_cast<std::uint8_t>(std::lround(color[channel] * 255)));
        }
    return picture;
}

namespace
{

void WritePicture(const std::string& name, const Picture& picture, const std::string& folder = "Packaged/UI/Startup/")
{
    const std::string path = folder + name + ".png";
    png_image image{};
    // libpng rejects the structure if its version is not set.
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    // The stride of 0 means rows packed without gaps, as Paint lays them out.
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + path);
}

/// A knock on wood.
float Click(float time)
{
    // The higher rings fade faster. The strengths add up to 0.8, so the sum stays within -1 to 1,
    // and after 0.12 s the slowest ring is down to about 0.1 percent.
    const auto ring = [time](float pitch, float decay)
    { return std::sin(Turn * pitch * time) * std::exp(-decay * time); };
    return 0.45f * ring(720, 55) + 0.25f * ring(1650, 90) + 0.1f * ring(3100, 200);
}

/// For the video tests: each frame is a tenth lighter than the last.
Picture PaintRamp(int frame)
{
    // Both sides are even, which the halved colour planes of YUV420P need.
    return Paint(70, 38, [frame](vec2) { return vec4(vec3(frame / 10.0f), 1); });
}

// The first failure throws and skips the rest; files already written stay.
void WriteAll()
{
    WriteVideo("../../tests/engine/media/Ramp.mp4", 10, PaintRamp);
    WritePicture("Still", PaintLandscape(0));
    WritePicture("Logo", PaintLogo());
    WritePicture("Panel", PaintPanel());
    WritePicture("ButtonWarm", PaintButton(Rgb(0xdb8f2f), Rgb(0x93431a)));
    WritePicture("ButtonCool", PaintButton(Rgb(0x55609c), Rgb(0x2a2e59)));
    WritePicture("BarTrack", PaintBarTrack());
    WritePicture("BarFill", PaintBarFill());
    WritePicture("Shade", PaintShade());
    WritePicture("Spinner", PaintSpinner());
    WritePicture("Disc", PaintDisc(), "Assets/GameMain/GMResources/UI/Pictures/");
    WriteSound("Assets/GameMain/GMResources/Sounds/click.mp3", 0.12f, Click);

    constexpr int frames = 96;
    // Dividing by 96 and not 95 ends the clip at phase 95/96. The next step would be 1, which
    // equals frame 0, so the four-second loop repeats no picture.
    WriteVideo("Packaged/UI/Startup/Background.mp4", frames,
               [](int frame) { return PaintLandscape(static_cast<float>(frame) / frames); });
}

} // namespace
} // namespace Art

int main()
{
    try
    {
        Art::WriteAll();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
