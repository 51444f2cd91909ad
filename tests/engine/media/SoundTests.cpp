/*
 * Checks sound at three levels: decoding files into clips, mixing clips into a buffer, and playing
 * them through AudioSource into a recorder. Samples are 16-bit, left and right in turn, at 48000
 * frames a second, and the mixer scales them so that 16384 becomes 0.5. A playing source moves on
 * with the steps of the app even when no device can be opened.
 */
#include "engine/base/Error.h"
#include "engine/io/FileSystem.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine
{
namespace
{

using testing::ElementsAre;

std::shared_ptr<AudioClip> DecodeSound(const std::string& name, std::string_view file)
{
    // The cast gives null if the file decodes to another kind of asset.
    return std::dynamic_pointer_cast<AudioClip>(DecodeAsset(name, ToBytes(file)));
}

std::shared_ptr<AudioClip> ClipOf(std::vector<std::int16_t> samples)
{
    auto clip = std::make_shared<AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

std::string ClickFile()
{
    return ReadTextFile(Testing::SourcePath("sample/project/Assets/GameMain/GMResources/Sounds/click.mp3"));
}

TEST(AudioClips, KeepTheirPitchAndLengthAtTheMixersRate)
{
    const auto tone = [](double seconds) { return 10000 * std::sin(2 * M_PI * 440 * seconds); };
    std::vector<std::int16_t> stereo;
    // Half a second of tone on the left and silence on the right, so that mixed-up channels would
    // show.
    for (int i = 0; i < 11025; ++i)
        stereo.insert(stereo.end(), {static_cast<std::int16_t>(tone(i / 22050.0)), 0});

    const auto clip = DecodeSound("tone.wav", Testing::WavFile(22050, stereo));
    EXPECT_NEAR(clip->Length(), 0.5, 0.0001);
    // Half a second makes 24000 frames at the new rate. The first and last hundred are left out,
    // because a resampler lacks neighbouring samples at the ends.
    for (int i = 100; i < 23900; i += 97)
    {
        ASSERT_NEAR(clip->samples[2 * i], tone(i / 48000.0), 20) << i;
        ASSERT_EQ(clip->samples[2 * i + 1], 0) << i;
    }

    const auto click = DecodeSound("click.mp3", ClickFile());
    EXPECT_NEAR(click->Length(), 0.13, 0.02);
    EXPECT_GT(std::ranges::max(click->samples), 8000);
}

TEST(AudioClips, ABrokenOneIsAnErrorThatNamesIt)
{
    // A playlist holds no sound itself but points to another file, so it has to be refused, not
    // followed.
    const std::string playlist = "ffconcat version 1.0\nfile click.mp3\n";
    for (const std::string& file : {std::string(), playlist, ClickFile().substr(0, 60), Testing::WavFile(8000, {})})
        EXPECT_THAT([&] { DecodeSound("bad.mp3", file); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("bad.mp3")));
}

TEST(Mixing, AddsLoopsClampsAndHolds)
{
    AudioMixer mixer;
    std::vector<float> output(6);
    const auto next = [&] { return mixer.Mix(output), output; };

    // The first frame adds 0.5 and 0.75 to 1.25, which is clamped to 1. The short clip then ends,
    // and the loop goes on alone with 0.25 and 0 before it starts again at 0.75.
    mixer.Start(ClipOf({16384, -16384}), {});
    const auto loop = mixer.Start(ClipOf({24576, -24576, 8192, 0}), {.loop = true});
    EXPECT_THAT(next(), ElementsAre(1, -1, 0.25, 0, 0.75, -0.75));

    mixer.SetPaused(true);
    EXPECT_THAT(next(), testing::Each(0));
    mixer.SetPaused(false);
    mixer.Change(loop, {.volume = 0.5f, .loop = true});
    // The loop goes on with its second frame, where it was before the pause, now at half volume:
    // 0.25 becomes 0.125.
    EXPECT_THAT(next(), ElementsAre(0.125, 0, 0.375, -0.375, 0.125, 0));
    mixer.Stop(loop);
    EXPECT_THAT(next(), testing::Each(0));
}

using AudioSources = Testing::EngineTest;

TEST_F(AudioSources, ReachTheDeviceWhichOpensOnlyThen)
{
    const Testing::SoundRecorder recorder;
    const auto a = Add<AudioSource>();
    const auto b = Add<AudioSource>();
    a->clip = b->clip = ClipOf({16384, 16384});
    a->SetLoop(true);
    b->SetLoop(true);
    b->SetVolume(0.25f);
    AudioListener::SetPaused(false);
    Step();
    EXPECT_FALSE(recorder.IsOpen());

    a->Play();
    b->Play();
    // Source a gives 0.5 and b a quarter of that, 0.125, so both together make 0.625. Once a is
    // destroyed, 0.125 is left.
    EXPECT_TRUE(StepUntil([&] { return recorder.LastSample() == 0.625f; }));
    AudioListener::SetPaused(true);
    EXPECT_TRUE(StepUntil([&] { return recorder.LastSample() == 0; }));
    AudioListener::SetPaused(false);
    a->Owner().DestroyNow();
    EXPECT_TRUE(StepUntil([&] { return recorder.LastSample() == 0.125f; }));
}

TEST_F(AudioSources, LastAsLongWithoutADevice)
{
    const Testing::SoundRecorder unplugged("no-such-driver");
    const auto source = Add<AudioSource>();
    // 96000 samples are 48000 frames, or one second. The three steps below use 0.75 of it, and the
    // two seconds under pause use nothing.
    source->clip = ClipOf(std::vector<std::int16_t>(96000));
    source->Play();
    source->Play();
    Step(3, 0.25f);

    AudioListener::SetPaused(true);
    Step(8, 0.25f);
    EXPECT_TRUE(source->IsPlaying());

    // While the window is minimised there are no frames, and the next one brings all the time that has passed.
    AudioListener::SetPaused(false);
    Step(1, 60);
    EXPECT_TRUE(source->IsPlaying());
    Step(1, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("There is no sound device"), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
