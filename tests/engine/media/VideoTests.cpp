#include "engine/io/FileSystem.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderRevision.h"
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
    return std::dynamic_pointer_cast<T>(DecodeAsset(name, ToBytes(ReadTextFile(path))));
}

/// Of a spread of their channels, from 0 to 255.
double MeanDifference(const Texture& a, const Texture& b)
{
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); i += 101, ++count)
        sum += std::abs(a.Pixels()[i] - b.Pixels()[i]);
    return sum / count;
}

/// The clip has 96 frames in 4 seconds, and the still picture is its first.
class Videos : public Testing::EngineTest
{
protected:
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

    Ref<VideoPlayer> player = Add<VideoPlayer>();
    int starts = 0;
    std::vector<std::string> errors;
};

TEST_F(Videos, ShowTheRightPicturesInTimeAndKeepTheLast)
{
    const auto still = StartupAsset<Texture>("Still.png");
    Start();
    ASSERT_EQ(player->CurrentTexture()->Size(), Vector2(1280, 720));
    const double first = MeanDifference(*player->CurrentTexture(), *still);
    EXPECT_LT(first, 2.5);

    Step(50, 0.0005f);
    EXPECT_EQ(MeanDifference(*player->CurrentTexture(), *still), first);

    int steps = 0;
    ASSERT_TRUE(StepUntil([&] { return ++steps, !player->IsPlaying(); }, 1.0f / 24));
    EXPECT_GE(steps, 96);
    EXPECT_NE(MeanDifference(*player->CurrentTexture(), *still), first);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Videos, ReachTheirTargetTexture)
{
    player->output = VideoOutput::Target;
    player->targetTexture = std::make_shared<RenderTexture>(1280, 720);
    Start();
    Texture copy(1280, 720);
    player->targetTexture->ReadInto(copy);
    EXPECT_LT(MeanDifference(copy, *StartupAsset<Texture>("Still.png")), 2.5);
}

TEST_F(Videos, LoopUntilTheyAreDisabled)
{
    player->loop = true;
    Start();
    int changes = 0;
    std::uint64_t revision = RenderRevision::Current();
    const auto hasLooped = [&]
    {
        changes += std::exchange(revision, RenderRevision::Current()) != RenderRevision::Current();
        return changes > 100 || !player->IsPlaying();
    };
    ASSERT_TRUE(StepUntil(hasLooped, 1.0f / 24));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(starts, 1);

    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying() || player->CurrentTexture());
}

TEST_F(Videos, ABrokenClipIsReportedOnceInALaterStep)
{
    const Bytes whole = player->clip->bytes;
    Bytes scrambled = whole;
    std::fill_n(scrambled.begin() + whole.size() / 2, whole.size() / 4, std::byte{0xff});

    for (const Bytes& bytes : {Bytes(), ToBytes("no video"), Bytes(whole.begin(), whole.begin() + 5000), scrambled})
    {
        errors.clear();
        player->clip->bytes = bytes;
        player->Play();
        EXPECT_THAT(errors, testing::IsEmpty());
        ASSERT_TRUE(StepUntil([this] { return !errors.empty(); }, 0.25f));
        Step(2);
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(log.Count("cannot play 'Background.mp4'"), 4);

    player->clip = nullptr;
    player->Play();
    EXPECT_TRUE(StepUntil([this] { return errors.size() == 2; }));
}

} // namespace
} // namespace Engine
