#include "engine/media/AudioSource.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/media/AudioListener.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine
{

ENGINE_REGISTER_TYPE(AudioSource);

void AudioSource::Play()
{
    Stop();
    if (!clip || clip->samples.empty() || !Enabled() || !Owner().ActiveInHierarchy())
        return;
    m_playing = true;
    m_length = clip->Length();
    m_position = 0;
    m_settings.volume = Clamp01(m_settings.volume);
    if (AudioMixer* const mixer = AudioListener::Mixer())
        m_voice = mixer->Start(clip, m_settings);
}

void AudioSource::Stop()
{
    m_playing = false;
    if (m_voice)
        AudioListener::Mixer()->Stop(std::exchange(m_voice, 0));
}

void AudioSource::SetVolume(float volume)
{
    m_settings.volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop)
{
    m_settings.loop = loop;
    UpdateVoice();
}

void AudioSource::DeclareFields(Fields& fields)
{
    fields.Add("clip", clip).Add("volume", m_settings.volume).Add("loop", m_settings.loop);
}

void AudioSource::OnFrame()
{
    if (!m_playing || AudioListener::HasHeldSound())
        return;
    m_position += Time::UnscaledDeltaTime();
    if (m_settings.loop)
        m_position = std::fmod(m_position, m_length);
    else if (m_position >= m_length)
    {
        // The device lags a little behind the frames. Letting go of the voice keeps its end from being cut off.
        m_playing = false;
        m_voice = 0;
    }
}

void AudioSource::UpdateVoice()
{
    if (m_voice)
        AudioListener::Mixer()->Change(m_voice, m_settings);
}

} // namespace Engine
