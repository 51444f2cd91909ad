#include "engine/media/VideoClip.h"

namespace Engine
{
namespace
{

std::shared_ptr<Asset> KeepVideoClip(Bytes&& bytes)
{
    auto clip = std::make_shared<VideoClip>();
    clip->bytes = std::move(bytes);
    return clip;
}

const AssetFormat s_mp4Format(".mp4", KeepVideoClip);

} // namespace
} // namespace Engine
