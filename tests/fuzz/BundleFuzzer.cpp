/*
 * Unpacks arbitrary bytes if they are compressed, then reads them as a bundle. A FormatError is a
 * proper answer to bad input, while any other exception or a broken limit ends the run.
 */
#include "engine/base/Error.h"
#include "engine/io/Compression.h"
#include "framework/resource/ResourceBundle.h"

#include <cstdlib>

// The input is a bundle as a server sends it: compressed, or as it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
try
{
    constexpr std::size_t DeclaredLength = 4096;

    const Engine::ByteView bytes = std::as_bytes(std::span(data, size));
    auto stream = std::make_shared<Engine::MemoryStream>(Engine::Bytes(bytes.begin(), bytes.end()));
    const auto unpacked = std::make_shared<Engine::MemoryStream>();
    if (Engine::Decompress(*stream, *unpacked, DeclaredLength))
        stream = unpacked;

    Framework::ResourceBundle bundle([&] { return stream; });
    // Two entries together cannot hold more bytes than the bundle they come from.
    if (unpacked->Length() > DeclaredLength || bundle.Read("a").size() + bundle.Read("b").size() > stream->Length())
        std::abort();
    return 0;
}
catch (const Engine::FormatError&)
{
    return 0;
}
