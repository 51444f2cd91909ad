/*
 * Holds a picture's bytes in memory and notes which rows the GPU still lacks. Callers write
 * through EditRows, which widens the range of changed rows and advances the render revision, and
 * SetPixel is such a write to a single row. Reads and writes share the checks in CheckInside, so
 * GetPixel throws just as SetPixel does when the pixels are not in memory.
 */
#include "engine/render/Texture.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/render/RenderRevision.h"

#include <algorithm>

namespace Engine
{

Texture::Texture(int width, int height, WithoutPixels) : m_width(width), m_height(height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSize)
        throw Error(Format("A texture cannot be {0} by {1} pixels.", width, height));
    RenderRevision::Advance();
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(width, height, WithoutPixels())
{
    m_format = format;
    m_pixels.resize(std::size_t(width) * height * BytesPerPixel());
}

const std::shared_ptr<Texture>& Texture::White()
{
    static const std::shared_ptr<Texture> white = []
    {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, Colors::White);
        return texture;
    }();
    return white;
}

std::span<std::uint8_t> Texture::EditRows(int first, int count)
{
    CheckInside(0, first, count);
    // An empty range is replaced, not merged, or its old start would be kept. From 0 to 0, editing
    // rows 5 and 6 gives 5 to 7, and editing row 2 after that gives 2 to 7.
    m_changedFrom = m_changedTo > m_changedFrom ? std::min(m_changedFrom, first) : first;
    m_changedTo = std::max(m_changedTo, first + count);
    RenderRevision::Advance();
    const std::size_t rowSize = std::size_t(m_width) * BytesPerPixel();
    return std::span(m_pixels).subspan(first * rowSize, count * rowSize);
}

Color Texture::GetPixel(int x, int y) const
{
    CheckInside(x, y, 1);
    const std::uint8_t* const pixel = &m_pixels[(std::size_t(y) * m_width + x) * BytesPerPixel()];
    if (m_format == PixelFormat::Alpha)
        return Colors::White.WithAlpha(pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color)
{
    CheckInside(x, y, 1);
    const float channels[] = {color.r, color.g, color.b, color.a};
    // Alpha comes last, so one byte a pixel takes the opacity alone and four take the whole color.
    // Values are rounded: 0.5 becomes 127.5 and is stored as 128.
    std::ranges::transform(std::span(channels).last(BytesPerPixel()), &EditRows(y, 1)[x * BytesPerPixel()],
                           [](float channel)
                           { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); });
}

void Texture::CheckInside(int x, int firstRow, int rowCount) const
{
    if (!IsReadable())
        throw Error(Format("The pixels of the texture '{0}' are on the GPU alone.", name));
    // Subtracting firstRow, known by then not to be negative, cannot overflow as firstRow +
    // rowCount could.
    if (x < 0 || x >= m_width || firstRow < 0 || rowCount < 0 || rowCount > m_height - firstRow)
        throw Error(Format("({0}, {1}) lies outside the texture '{2}'.", x, firstRow, name));
}

} // namespace Engine
