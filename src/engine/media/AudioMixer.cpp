#include "engine/media/AudioMixer.h"

#include <algorithm>

namespace Engine
{

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, Settings settings)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_voices, [](const Voice& voice) { return voice.HasEnded(); });
    m_voices.push_back({++m_lastId, std::move(clip), settings});
    return m_lastId;
}

void AudioMixer::Change(VoiceId id, Settings settings)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto voice = std::ranges::find(m_voices, id, &Voice::id); voice != m_voices.end())
        voice->settings = settings;
}

void AudioMixer::Stop(VoiceId id)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioMixer::SetPaused(bool paused)
{
    const std::scoped_lock lock(m_mutex);
    m_paused = paused;
}

void AudioMixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_mutex);
    if (m_paused)
        return;
    for (Voice& voice : m_voices)
        voice.AddTo(output);
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::Voice::AddTo(std::span<float> output)
{
    const float gain = settings.volume / 32768;
    while (!output.empty() && !HasEnded())
    {
        const std::size_t count = std::min(output.size(), clip->samples.size() - position);
        const std::int16_t* const samples = &clip->samples[position];
        for (std::size_t i = 0; i < count; ++i)
            output[i] += samples[i] * gain;
        output = output.subspan(count);
        position += count;
        if (settings.loop && HasEnded())
            position = 0;
    }
}

} // namespace Engine
