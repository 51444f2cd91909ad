/*
 * Parses raw bytes as resource records or as a version list, depending on their first three
 * characters, and aborts if a listed name would lead out of its folder; a FormatError counts as a
 * proper answer.
 */
#include "engine/base/Error.h"
#include "framework/resource/ResourceRecords.h"
#include "framework/resource/VersionList.h"

#include <cstdlib>
#include <filesystem>

namespace
{

void ReadAsList(Engine::ByteView bytes)
{
    for (const Framework::ResourceInfo& resource : Framework::VersionList::Parse(bytes).resources)
    {
        // The name "../a" with empty variant and extension becomes "/folder/../a..x", which
        // normalises to "/a..x" and aborts.
        const std::string name = resource.name + "." + resource.variant + "." + resource.extension + "x";
        if (!(std::filesystem::path("/folder") / name).lexically_normal().string().starts_with("/folder/"))
            std::abort();
    }
}

} // namespace

// The signature is left out, or no changed input would get past it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
try
{
    const Engine::ByteView bytes = std::as_bytes(std::span(data, size));
    if (Engine::AsText(bytes).starts_with("ZRR"))
        Framework::ResourceRecords::Parse(bytes);
    else
        ReadAsList(bytes);
    return 0;
}
catch (const Engine::FormatError&)
{
    return 0;
}
