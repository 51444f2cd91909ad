/*
 * Plays short clips through VideoPlayer and compares what it shows with a known picture or a known
 * order of frames. Play only asks for playback: decoding starts in a later step, so the tests step
 * the app until the player is playing or has reported an error. The fixture gathers starts and
 * errors from the player's events, and Watch turns the ramp clip, whose frames differ in their
 * green, into a row of digits.
 */
#include "engine/io/FileSystem.h"
#include "engine/media/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

template <class T>
std::shared_ptr<T> StartupAsset(const std::string& name)
{
    const std::string path = Testing::SourcePath("sample/project/Packaged/UI/Startup/" + name);
    return std::dynamic_pointer_cast<T>(DecodeAsset(name, ReadFile(path)));
}

/// Of a spread of their channels, from 0 to 255.
double MeanDifference(const Texture& a, const Texture& b)
{
    // Both textures must have the same size, as the index runs over the first and reads both. The
    // stride of 101 is prime, so the samples do not stay on one channel. An empty texture gives 0
    // / 0, a NaN, which fails the EXPECT_LT of the callers.
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); i += 101, ++count)
        sum += std::abs(a.Pixels()[i] - b.Pixels()[i]);
    return sum / count;
}

class Videos : public Testing::EngineTest
{
protected:
    // The member initialiser has already added the player when this body runs, since members are
    // built after the base and before the body.
    Videos()
    {
        player->clip = StartupAsset<VideoClip>("Background.mp4");
        player->onStarted.Add([this](VideoPlayer&) { ++starts; });
        player->onError.Add([this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    }

    void Start()
    {
        player->Play();
        ASSERT_TRUE(StepUntil([this] { return player->IsPlaying(); }));
    }

    /// Plays a clip of ten frames, 24 to the second, and answers the first `count` that show, as digits.
    std::string WatchRamp(std::size_t count)
    {
        UseRamp();
        player->Play();
        return Watch(count);
    }

    // Replaces the bytes inside the clip object, so the clip keeps its name and whoever shares the
    // object sees the new bytes too.
    void UseRamp() { player->clip->bytes = ReadFile(Testing::SourcePath("tests/engine/media/Ramp.mp4")); }

    /// The first `count` frames of the ramp that show from now on, as digits.
    std::string Watch(std::size_t count)
    {
        std::string shown;
        if (!StepUntil([this] { return player->IsPlaying(); }))
            return shown;
        // Runs once per step. A green of 0.3 gives the digit 3, and a digit is added only when it
        // differs from the last, so a frame that stays for many steps counts once. It also ends
        // when playback stops, which lets a caller ask for more frames than there are.
        const auto watch = [&]
        {
            ++steps;
            const char digit = '0' + std::lround(player->CurrentTexture()->GetPixel(69, 0).g * 10);
            if (!shown.ends_with(digit))
                shown += digit;
            return shown.size() == count || !player->IsPlaying();
        };
        // At 240 steps a second, a frame of a clip with 24 a second lasts ten steps, so none is
        // missed.
        EXPECT_TRUE(StepUntil(watch, 1.0f / 240));
        return shown;
    }

    Ref<VideoPlayer> player = Add<VideoPlayer>();
    int starts = 0;
    int steps = 0;
    std::vector<std::string> errors;
};

TEST_F(Videos, ShowTheirPictureUprightAndInItsColours)
{
    const auto firstFrame = StartupAsset<Texture>("Still.png");
    player->output = VideoOutput::Target;
    player->targetTexture = std::make_shared<RenderTexture>(1280, 720);
    Start();
    ASSERT_EQ(player->CurrentTexture()->Size(), firstFrame->Size());
    EXPECT_LT(MeanDifference(*player->CurrentTexture(), *firstFrame), 2.5);

    Texture copy(1280, 720);
    player->targetTexture->ReadInto(copy);
    EXPECT_LT(MeanDifference(copy, *firstFrame), 2.5);
}

TEST_F(Videos, ShowEveryFrameForItsTimeAndKeepTheLast)
{
    // Asking for eleven of ten frames makes Watch run until the player stops. An extra frame or a
    // return to the first would add a digit.
    EXPECT_EQ(WatchRamp(11), "0123456789");
    // Ten frames of ten steps each: a player that hurried through them would need fewer.
    EXPECT_GE(steps, 100);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Videos, LoopUntilTheyAreDisabled)
{
    player->loop = true;
    // Two full rounds and three frames more. The start event comes once, not once a round.
    EXPECT_EQ(WatchRamp(23), "01234567890123456789012");
    EXPECT_EQ(starts, 1);

    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying() || player->CurrentTexture());
}

TEST_F(Videos, PlayTheClipAndTheLoopThatWereSetAtPlay)
{
    UseRamp();
    player->loop = true;
    std::vector<bool> isPlayingAtStart;
    player->onStarted.Add([&](VideoPlayer& started) { isPlayingAtStart.push_back(started.IsPlaying()); });
    player->Play();
    // Points the player to another clip object, while the ramp's bytes stay in the old one. The
    // digits below show that playback kept the old clip and its loop.
    player->clip = StartupAsset<VideoClip>("Background.mp4");
    player->loop = false;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(isPlayingAtStart, testing::IsEmpty());

    EXPECT_EQ(Watch(23), "01234567890123456789012");
    EXPECT_THAT(isPlayingAtStart, testing::ElementsAre(true));
    EXPECT_THAT(errors, testing::IsEmpty());

    // The next Play takes what is set by then, and a broken clip is named in the log.
    player->Stop();
    // Play takes this broken clip, and setting the player's clip to null right after it must not
    // turn the error into one about a missing clip.
    player->clip->bytes = ToBytes("no video");
    player->Play();
    player->clip = nullptr;
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_TRUE(StepUntil([this] { return !errors.empty(); }));
    EXPECT_EQ(log.Count("cannot play 'Background.mp4'"), 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(Videos, ABrokenClipIsReportedOnceInALaterStep)
{
    const Bytes whole = player->clip->bytes;
    Bytes scrambled = whole;
    // The start of the file stays whole and a quarter of its bytes, from one eighth on, is
    // overwritten, so the damage lies further in than in the other cases.
    std::fill_n(scrambled.begin() + whole.size() / 8, whole.size() / 4, std::byte{0xff});

    for (const Bytes& bytes : {Bytes(), ToBytes("no video"), Bytes(whole.begin(), whole.begin() + 5000), scrambled})
    {
        errors.clear();
        player->clip->bytes = bytes;
        player->Play();
        EXPECT_THAT(errors, testing::IsEmpty());
        ASSERT_TRUE(StepUntil([this] { return !errors.empty(); }, 0.25f));
        // Two steps more, to catch an error that is reported again.
        Step(2);
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(log.Count("cannot play 'Background.mp4'"), 4);

    player->clip = nullptr;
    player->Play();
    // The last round of the loop left one error in the list, as clearing happens only at the start
    // of a round; the missing clip adds the second.
    EXPECT_TRUE(StepUntil([this] { return errors.size() == 2; }));

    // Decoding starts in the step after Play, and a Stop before then cancels it.
    player->Play();
    player->Stop();
    Step(10);
    EXPECT_EQ(errors.size(), 2);
}

} // namespace
} // namespace Engine
