#include "engine/media/AudioListener.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Time.h"
#include "engine/media/AudioMixer.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace Engine
{
namespace
{

class SoundDevice
{
public:
    SoundDevice() : m_initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    {
        SDL_AudioSpec format{};
        format.freq = AudioClip::SampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = AudioClip::Channels;
        format.samples = 1024;
        format.userdata = &m_mixer;
        format.callback = [](void* mixer, Uint8* output, int size)
        { static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(output), size / sizeof(float)}); };

        if (m_initialised)
            m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (m_device)
            SDL_PauseAudioDevice(m_device, 0);
        else
            Log::Warning(Format("There is no sound device: {0}", std::string(SDL_GetError())));
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    ~SoundDevice()
    {
        if (m_device)
            SDL_CloseAudioDevice(m_device);
        if (m_initialised)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    AudioMixer* Mixer() { return m_device ? &m_mixer : nullptr; }

private:
    AudioMixer m_mixer;
    bool m_initialised;
    SDL_AudioDeviceID m_device = 0;
};

std::optional<SoundDevice> s_soundDevice;
bool s_listenerPaused = false;
std::int64_t s_lastHeldFrame = -1;

const RestartHook s_closeSoundDevice(
    []
    {
        s_soundDevice.reset();
        s_listenerPaused = false;
        s_lastHeldFrame = -1;
    });

} // namespace

bool AudioListener::Paused()
{
    return s_listenerPaused;
}

void AudioListener::SetPaused(bool paused)
{
    if (std::exchange(s_listenerPaused, paused))
        s_lastHeldFrame = Time::FrameCount() + 1;
    if (AudioMixer* const mixer = s_soundDevice ? s_soundDevice->Mixer() : nullptr)
        mixer->SetPaused(paused);
}

bool AudioListener::HasHeldSound()
{
    return s_listenerPaused || Time::FrameCount() <= s_lastHeldFrame;
}

AudioMixer* AudioListener::Mixer()
{
    if (!s_soundDevice)
    {
        s_soundDevice.emplace();
        SetPaused(s_listenerPaused);
    }
    return s_soundDevice->Mixer();
}

} // namespace Engine
