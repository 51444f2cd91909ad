#pragma once

#include "framework/core/Service.h"

#include <list>

namespace Engine
{
class Asset;
class AudioSource;
} // namespace Engine

namespace Framework
{

/// Sounds that share a volume and a number of voices: the music, the effects.
struct SoundGroup
{
    void DeclareFields(Engine::Fields& fields);

    std::string name;
    int voices = 8;   ///< How many may play at once. One more ends the oldest.
    float volume = 1; ///< From 0 to 1. Like `mute`, it also reaches the sounds that are playing.
    bool mute = false;
};

struct SoundOptions
{
    float volume = 1; ///< Times the group's.
    bool loop = false;
};

/// Plays clips by their asset names. It loads each through the ResourceService, and gives it back when it has ended.
///
///     const int music = sounds->PlaySound("Assets/Sounds/march.mp3", "Music", {.loop = true});
///     sounds->FindGroup("Music")->volume = 0.5f;
///     sounds->StopSound(music);
class SoundService final : public Service
{
public:
    /// Answers the sound's serial number. An unknown group or a clip that cannot be loaded is logged, and silent.
    int PlaySound(const std::string& assetName, const std::string& groupName, SoundOptions options = {});

    /// Also one that is still loading. One that has ended is ignored.
    void StopSound(int serial);
    void StopAllSounds();

    /// From the moment its clip has loaded until it ends.
    bool IsPlaying(int serial) const;

    /// Nothing when there is no such group.
    SoundGroup* FindGroup(std::string_view name);

    void DeclareFields(Engine::Fields& fields) override;

    std::vector<SoundGroup> groups;

private:
    struct Sound
    {
        int serial = 0;
        std::string group;
        SoundOptions options;
        Engine::Ref<Engine::AudioSource> source; // Empty while its clip loads.
    };

    void OnFrame() override;
    void OnShutdown() override { StopAllSounds(); }

    void OnClipLoaded(int serial, const std::shared_ptr<Engine::Asset>& asset);
    void MakeRoomIn(const SoundGroup& group);
    void ApplyVolume(const Sound& sound);

    template <class Condition>
    void StopIf(Condition condition);

    std::list<Sound> m_sounds; // The oldest first.
    int m_lastSerial = 0;
};

} // namespace Framework
