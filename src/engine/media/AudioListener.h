#pragma once

namespace Engine
{

class AudioMixer;

/// Where all sound ends up: the device's loudspeaker. The device is opened when something first plays, and closed
/// with the scene. Without one there is a warning, then silence. Main thread only.
class AudioListener
{
public:
    /// While paused, every source holds its place and still counts as playing.
    static bool Paused();
    static void SetPaused(bool paused);

private:
    friend class AudioSource;

    /// Whether it was paused at any time since the last frame began. A pause may lie wholly between two frames.
    static bool HasHeldSound();

    /// What the device plays; nothing when there is no device.
    static AudioMixer* Mixer();
};

} // namespace Engine
