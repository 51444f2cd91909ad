#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/io/Asset.h"

#include <cstdint>

namespace Engine
{

struct GpuTexture;

enum class PixelFormat
{
    Rgba, ///< Four bytes a pixel, not premultiplied.
    Alpha ///< One byte a pixel: white with that opacity.
};

enum class TextureFilter
{
    Bilinear,
    Nearest
};

/// A picture; a ".png" file loads as one. Its rows run from the bottom up without padding, and UV (0, 0) is its
/// bottom-left corner.
///
/// The pixels live in memory and reach the GPU when the texture is next drawn. So any thread may make, fill or drop
/// one, as long as nothing draws it meanwhile.
class Texture : public Asset
{
public:
    static constexpr int MaxSize = 16384;

    /// Every byte 0. Throws unless both sizes are from 1 to MaxSize.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// One white pixel: what is drawn where there is no texture.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {m_width, m_height}; }
    PixelFormat GetFormat() const { return m_format; }
    int BytesPerPixel() const { return m_format == PixelFormat::Rgba ? 4 : 1; }

    /// False for a RenderTexture, whose pixels are on the GPU alone.
    bool IsReadable() const { return !m_pixels.empty(); }

    std::span<const std::uint8_t> Pixels() const { return m_pixels; }

    /// For writing. Ask again for each change: the asking is what marks the pixels as changed.
    std::span<std::uint8_t> EditPixels() { return EditRows(0, m_height); }
    std::span<std::uint8_t> EditRows(int first, int count);

    /// These throw outside the picture. Channels are clamped to 0..1.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Set it before the texture is first drawn.
    TextureFilter filter = TextureFilter::Bilinear;

protected:
    struct WithoutPixels
    {
    };
    Texture(int width, int height, WithoutPixels);

private:
    friend struct GpuTexture;

    void CheckInside(int x, int firstRow, int rowCount) const;

    int m_width;
    int m_height;
    PixelFormat m_format = PixelFormat::Rgba;
    std::vector<std::uint8_t> m_pixels;

    mutable std::shared_ptr<GpuTexture> m_gpu;
    mutable int m_changedFrom = 0; // The rows that the GPU does not have yet.
    mutable int m_changedTo = 0;
};

} // namespace Engine
