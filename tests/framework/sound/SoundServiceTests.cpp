/*
 * Plays a constant tone through the sound service and checks the samples that reach a recorder.
 * Since the tone never varies, each mix of volumes gives one exact number to wait for. The tests
 * also count the references to the clip, to see that every voice gives it back when it ends, is
 * stopped or cannot start.
 */
#include "framework/resource/ResourceService.h"
#include "framework/sound/SoundService.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace Framework
{
namespace
{

const std::string s_hum = "Assets/hum.wav";

class Sounds : public Testing::EngineTest
{
protected:
    Sounds()
    {
        // Each sample is 16384 of 32768, so the tone is heard as 0.5 at full volume.
        project.Write(s_hum, Testing::WavFile(48000, std::vector<std::int16_t>(48000, 16384)));
        const auto root = Make(R"({"name": "Services", "components": [{"type": "ResourceService"},
            {"type": "SoundService", "groups": [{"name": "Sound", "voices": 2}, {"name": "Music", "volume": 0.5}]}]})");
        resources = root->GetComponent<ResourceService>();
        sounds = root->GetComponent<SoundService>();
    }

    int Start(const std::string& group, SoundOptions options = {})
    {
        const int serial = sounds->PlaySound(s_hum, group, options);
        EXPECT_TRUE(StepUntil([&] { return sounds->IsPlaying(serial); }, 0));
        return serial;
    }

    bool Hears(float sample)
    {
        // Comparing floats exactly works here because the expected values are sums of powers of
        // two.
        return StepUntil([&] { return recorder.LastSample() == sample; });
    }

    Testing::SoundRecorder recorder;
    Engine::Ref<ResourceService> resources;
    Engine::Ref<SoundService> sounds;
};

TEST_F(Sounds, AreHeardAtTheirGroupsVolumeUntilShutdown)
{
    Start("Music", {.volume = 0.5f, .loop = true});
    Start("Sound", {.loop = true});
    // Music gives 0.5 * 0.5 * 0.5 = 0.125 and Sound gives 0.5, together 0.625. With Sound muted
    // and Music at full volume, 0.5 * 0.5 = 0.25 is left.
    EXPECT_TRUE(Hears(0.625f));
    sounds->FindGroup("Sound")->mute = true;
    sounds->FindGroup("Music")->volume = 1;
    EXPECT_TRUE(Hears(0.25f));
    ServiceRegistry::Shutdown(ShutdownType::None);
    EXPECT_TRUE(Hears(0));
}

TEST_F(Sounds, AFullGroupEndsItsOldestAndEveryClipIsGivenBack)
{
    const int music = Start("Music");
    const int oldest = Start("Sound");
    const int second = Start("Sound");
    // Stopped before it has begun, so it neither takes a voice nor keeps a reference. The next
    // sound is the one that ends the oldest of the two.
    sounds->StopSound(sounds->PlaySound(s_hum, "Sound"));
    Start("Sound");
    EXPECT_TRUE(sounds->IsPlaying(music) && !sounds->IsPlaying(oldest) && sounds->IsPlaying(second));
    EXPECT_EQ(resources->ReferenceCount(s_hum), 3);

    StepSeconds(0.6f);
    EXPECT_EQ(resources->ReferenceCount(s_hum), 0);
}

TEST_F(Sounds, WhatCannotPlayIsLogged)
{
    project.Write("Assets/notes.txt", "la la");
    project.Write("Assets/broken.mp3", "la la");
    // No group has this name, which makes the first of the four logged failures.
    sounds->PlaySound(s_hum, "Choir");
    for (const char* name : {"Assets/missing.mp3", "Assets/notes.txt", "Assets/broken.mp3"})
        sounds->PlaySound(name, "Sound");
    EXPECT_TRUE(StepUntil([&] { return log.Count("cannot be played") == 4; }));
    EXPECT_EQ(resources->ReferenceCount("Assets/notes.txt"), 0);
    EXPECT_FALSE(recorder.IsOpen());
}

} // namespace
} // namespace Framework
