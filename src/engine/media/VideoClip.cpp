#include "engine/media/VideoClip.h"

#include "engine/media/Codecs.h"

namespace Engine
{
namespace
{

std::shared_ptr<Asset> KeepVideoClip(Bytes&& bytes)
{
    auto clip = std::make_shared<VideoClip>();
    clip->bytes = std::move(bytes);
    // It may play soon, and pictures that load meanwhile need neither a new thread nor a library.
    Codecs::LoadEarly();
    return clip;
}

const AssetFormat s_mp4Format(".mp4", KeepVideoClip);

} // namespace
} // namespace Engine
