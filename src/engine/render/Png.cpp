/*
 * Turns PNG bytes into a Texture and back through libpng's simplified API, and registers the
 * decoder for ".png" assets. Both directions pass the rows with a negative stride, so the first
 * row in a Texture is the bottom one of the picture. When libpng fails, its message leaves as an
 * exception.
 */
#include "engine/render/Png.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"

#include <png.h>

namespace Engine
{
namespace
{

// Deflate packs at most 1032 to 1, and a pixel takes at least a bit.
constexpr std::uint64_t MostPixelsPerPngByte = 1032 * 8;

// libpng takes a negative stride for rows that run from the bottom up.
int PngStride(const Texture& texture)
{
    // An RGBA row 100 pixels wide gives -400.
    return -texture.Width() * texture.BytesPerPixel();
}

const AssetFormat s_pngFormat(".png", [](Bytes&& bytes) -> std::shared_ptr<Asset> { return DecodePng(bytes); });

} // namespace

std::shared_ptr<Texture> DecodePng(ByteView bytes)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out, also when a check or the allocation of the texture
    // throws.
    const ScopeExit release([&] { png_image_free(&image); });
    const auto check = [&](int succeeded)
    {
        if (!succeeded)
            throw FormatError(Format("not a sound PNG picture ({0})", static_cast<const char*>(image.message)));
    };

    check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // The header only claims a size, so it is checked before memory is taken for it: 100 bytes may
    // stand for at most 825,600 pixels. The product is made in 64 bits, where two 32-bit sides
    // cannot overflow.
    if (std::uint64_t{image.width} * image.height > bytes.size() * MostPixelsPerPngByte)
        throw FormatError("the file is too short for a picture of its size");
    auto texture = std::make_shared<Texture>(image.width, image.height);
    // Set after the header is read, since that fills in the file's own format; libpng then
    // converts to this one.
    image.format = PNG_FORMAT_RGBA;
    check(png_image_finish_read(&image, nullptr, texture->EditPixels().data(), PngStride(*texture), nullptr));
    return texture;
}

Bytes EncodePng(const Texture& texture)
{
    if (!texture.IsReadable())
        throw Error(Format("The texture '{0}' has no pixels to save.", texture.name));
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = texture.Width();
    image.height = texture.Height();
    image.format = texture.GetFormat() == PixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer. The write puts the true length into `size`, to which the
    // buffer is cut afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.Pixels().data(), PngStride(texture),
                                   nullptr))
        throw Error(Format("Cannot encode a PNG picture: {0}", static_cast<const char*>(image.message)));
    bytes.resize(size);
    return bytes;
}

} // namespace Engine
