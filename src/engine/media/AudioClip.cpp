#include "engine/media/AudioClip.h"

#include "engine/media/Codecs.h"

namespace Engine
{
namespace
{

std::shared_ptr<Asset> DecodeAudioClip(Bytes&& bytes)
{
    auto clip = std::make_shared<AudioClip>();
    clip->samples = Codecs::Get().DecodeSound(bytes);
    return clip;
}

const AssetFormat s_mp3Format(".mp3", DecodeAudioClip);
const AssetFormat s_oggFormat(".ogg", DecodeAudioClip);
const AssetFormat s_wavFormat(".wav", DecodeAudioClip);

} // namespace
} // namespace Engine
