#pragma once

#include "engine/media/AudioClip.h"

#include <mutex>
#include <span>

namespace Engine
{

/// Adds up the clips that are playing. The main thread starts and changes voices; the sound thread calls Mix.
class AudioMixer
{
public:
    /// Never 0, and never used twice. One whose voice has ended is ignored.
    using VoiceId = std::uint64_t;

    struct Settings
    {
        float volume = 1; ///< From 0 to 1.
        bool loop = false;
    };

    VoiceId Start(std::shared_ptr<const AudioClip> clip, Settings settings);
    void Change(VoiceId id, Settings settings);
    void Stop(VoiceId id);

    /// Holds every voice where it is.
    void SetPaused(bool paused);

    /// Fills `output` with the next samples, left and right in turn, from -1 to 1. It neither allocates nor frees.
    void Mix(std::span<float> output);

private:
    struct Voice
    {
        bool HasEnded() const { return position >= clip->samples.size(); }
        void AddTo(std::span<float> output);

        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        Settings settings;
        std::size_t position = 0;
    };

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    VoiceId m_lastId = 0;
    bool m_paused = false;
};

} // namespace Engine
