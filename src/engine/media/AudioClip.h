#pragma once

#include "engine/io/Asset.h"

#include <cstdint>

namespace Engine
{

/// A ".mp3", ".ogg" or ".wav" file, decoded whole into the mixer's format.
class AudioClip final : public Asset
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / (SampleRate * Channels); }

    /// Left and right in turn. The sound thread reads them: leave them alone once the clip has played.
    std::vector<std::int16_t> samples;
};

} // namespace Engine
