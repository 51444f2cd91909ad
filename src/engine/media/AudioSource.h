#pragma once

#include "engine/media/AudioMixer.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// Plays one clip at a time, and stops when it is disabled.
///
/// Whether it is playing goes by the frames' real time, not by the device, so a game that waits for a sound
/// behaves the same when there is none.
class AudioSource final : public SceneComponent
{
public:
    /// Starts `clip` from its beginning. Does nothing more than stop without a clip, or while disabled.
    void Play();
    void Stop();

    /// From Play to the clip's end, also while the AudioListener is paused.
    bool IsPlaying() const { return m_playing; }

    /// From 0 to 1.
    float Volume() const { return m_settings.volume; }
    void SetVolume(float volume);

    bool Loop() const { return m_settings.loop; }
    void SetLoop(bool loop);

    void DeclareFields(Fields& fields) override;

    std::shared_ptr<AudioClip> clip;

private:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }
    void UpdateVoice();

    AudioMixer::Settings m_settings;
    AudioMixer::VoiceId m_voice = 0;
    float m_length = 0;
    double m_position = 0;
    bool m_playing = false;
};

} // namespace Engine
