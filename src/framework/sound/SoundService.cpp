/*
 * Plays sounds in named groups and follows each one by a serial number. PlaySound starts a load
 * and records the sound; OnClipLoaded later finds the record by its serial, makes room in the
 * group and starts an audio source. OnFrame drops the sounds that have ended and passes on changed
 * volumes. StopIf is the one way out of m_sounds, so a clip that got a source is given back there;
 * a clip that gets none is given back on arrival.
 */
#include "framework/sound/SoundService.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Fields.h"
#include "engine/media/AudioSource.h"
#include "framework/resource/ResourceService.h"

#include <algorithm>

using namespace Engine;

namespace Framework
{
namespace
{

void GiveClipBack(const std::shared_ptr<Asset>& clip)
{
    if (const Ref<ResourceService> resources = ServiceRegistry::Get<ResourceService>())
        resources->UnloadAsset(clip);
}

void ReportSilence(const std::string& assetName, const std::string& reason)
{
    Log::Error(Format("The sound '{0}' cannot be played: {1}", assetName, reason));
}

} // namespace

ENGINE_REGISTER_TYPE(SoundService);

void SoundGroup::DeclareFields(Fields& fields)
{
    fields.Add("name", name).Add("voices", voices).Add("volume", volume).Add("mute", mute);
}

// A sound without a source is still loading and has no clip to give back yet. Its clip finds no
// record when it arrives, and OnClipLoaded returns it.
template <class Condition>
void SoundService::StopIf(Condition condition)
{
    for (auto sound = m_sounds.begin(); sound != m_sounds.end();)
    {
        if (!condition(*sound))
        {
            ++sound;
            continue;
        }
        if (sound->source)
        {
            GiveClipBack(sound->source->clip);
            sound->source->DestroyNow();
        }
        sound = m_sounds.erase(sound);
    }
}

int SoundService::PlaySound(const std::string& assetName, const std::string& groupName, SoundOptions options)
{
    const int serial = ++m_lastSerial;
    if (IsShutDown())
        return serial;
    if (!FindGroup(groupName))
    {
        ReportSilence(assetName, Format("there is no sound group '{0}'.", groupName));
        return serial;
    }

    const Ref<SoundService> self = this;
    LoadAssetCallbacks callbacks;
    // The load can outlast the service. Then no record is left to serve, so the clip goes straight
    // back.
    callbacks.success = [self, serial](const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&)
    { self ? self->OnClipLoaded(serial, asset) : GiveClipBack(asset); };
    callbacks.failure =
        [self, serial](const std::string& name, LoadAssetStatus, const std::string& error, const std::any&)
    {
        ReportSilence(name, error);
        if (self)
            self->StopSound(serial);
    };
    ServiceRegistry::Get<ResourceService>()->LoadAsset(assetName, std::move(callbacks));
    m_sounds.push_back({serial, groupName, options});
    return serial;
}

void SoundService::StopSound(int serial)
{
    StopIf([serial](const Sound& sound) { return sound.serial == serial; });
}

void SoundService::StopAllSounds()
{
    StopIf([](const Sound&) { return true; });
}

bool SoundService::IsPlaying(int serial) const
{
    const auto sound = std::ranges::find(m_sounds, serial, &Sound::serial);
    return sound != m_sounds.end() && sound->source && sound->source->IsPlaying();
}

// The pointer goes into `groups`, so adding or removing groups can invalidate it.
SoundGroup* SoundService::FindGroup(std::string_view name)
{
    const auto group = std::ranges::find(groups, name, &SoundGroup::name);
    return group == groups.end() ? nullptr : &*group;
}

void SoundService::DeclareFields(Fields& fields)
{
    fields.Add("groups", groups);
}

void SoundService::OnFrame()
{
    StopIf([](const Sound& sound) { return sound.source && !sound.source->IsPlaying(); });
    for (const Sound& sound : m_sounds)
        if (sound.source)
            ApplyVolume(sound);
}

void SoundService::OnClipLoaded(int serial, const std::shared_ptr<Asset>& asset)
{
    const auto sound = std::ranges::find(m_sounds, serial, &Sound::serial);
    // The sound may have been stopped, or its group removed, while the clip loaded.
    const SoundGroup* const group = sound == m_sounds.end() ? nullptr : FindGroup(sound->group);
    const auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
    if (!clip)
        ReportSilence(asset->name, "it is another kind of asset.");
    if (!group || !clip)
    {
        GiveClipBack(asset);
        return StopSound(serial);
    }

    // The new sound has no source yet, so MakeRoomIn cannot pick it, and erasing others from a
    // list leaves `sound` valid.
    MakeRoomIn(*group);
    sound->source = Owner().AddComponent<AudioSource>();
    sound->source->clip = clip;
    sound->source->SetLoop(sound->options.loop);
    ApplyVolume(*sound);
    sound->source->Play();
}

void SoundService::MakeRoomIn(const SoundGroup& group)
{
    const auto playsThere = [&](const Sound& sound) { return sound.source && sound.group == group.name; };
    // With 8 voices and 8 sounds playing, 8 + 1 - 8 = 1, so StopIf, which goes from the oldest on,
    // ends just the first match. Zero or less ends none.
    auto surplus = std::ranges::count_if(m_sounds, playsThere) + 1 - group.voices;
    StopIf([&](const Sound& sound) { return playsThere(sound) && surplus-- > 0; });
}

void SoundService::ApplyVolume(const Sound& sound)
{
    const SoundGroup* const group = FindGroup(sound.group);
    // Each factor is clamped by itself: a group at 2 and a sound at 0.5 give 0.5, not 1.
    const float volume = group && !group->mute ? Clamp01(group->volume) * Clamp01(sound.options.volume) : 0;
    if (volume != sound.source->Volume())
        sound.source->SetVolume(volume);
}

} // namespace Framework
