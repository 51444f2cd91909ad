/*
 * Packs bytes into a Zstandard frame in memory, and unpacks from stream to stream through two
 * buffers of fixed size, so the length of the data does not matter.
 */
#include "engine/io/Compression.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <zstd.h>

namespace Engine
{

Bytes Compress(ByteView bytes)
{
    constexpr int Level = 9;

    Bytes packed(ZSTD_compressBound(bytes.size()));
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), Level);
    if (ZSTD_isError(size))
        throw Error(Format("Cannot compress: {0}", ZSTD_getErrorName(size)));
    packed.resize(size);
    return packed;
}

bool Decompress(Stream& from, Stream& to, std::uint64_t mostLength)
{
    constexpr int MostWindowBits = 23; // Twice the window that Compress asks for.

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        throw std::bad_alloc();
    // A frame that needs a window of more than 2^23 bytes, which is 8 MiB, fails instead of having
    // that much allocated.
    ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, MostWindowBits);

    Bytes packed(ZSTD_DStreamInSize());
    Bytes plain(ZSTD_DStreamOutSize());
    // The decoder answers 0 when a frame is complete. Starting at 1 makes empty input count as no
    // frame.
    std::size_t stillWanted = 1;
    while (const std::size_t count = from.Read(packed))
        for (ZSTD_inBuffer input{packed.data(), count, 0}; input.pos < input.size;)
        {
            ZSTD_outBuffer output{plain.data(), plain.size(), 0};
            stillWanted = ZSTD_decompressStream(context.get(), &output, &input);
            // `mostLength` is what remains: with 10 allowed, a piece of 6 leaves 4, and a next one
            // of 5 is refused unwritten.
            if (ZSTD_isError(stillWanted) || output.pos > mostLength)
                return false;
            to.Write(ByteView(plain).first(output.pos));
            mostLength -= output.pos;
        }
    return stillWanted == 0;
}

} // namespace Engine
