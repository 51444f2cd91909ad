/*
 * Exercises path building, awaited loads, the instance pool and the sprite loader. Apart from the
 * path test, the tests run in a booted shell, write small files, queue requests and step frames
 * until these are answered. The reference count of a name is the common yardstick: a load that
 * failed, was abandoned or was swept must not leave a reference behind. Since answers come frames
 * after the requests, the tests wait for the loads before they judge the counts.
 */
#include "engine/base/Time.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/AwaitableExtension.h"
#include "shell/assets/DynamicSpriteLoaderComponent.h"
#include "shell/assets/InstancePoolComponent.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using namespace Engine;

class Assets : public Testing::ShellTest
{
protected:
    Assets() { Boot(); }

    static int References(const std::string& name) { return GameEntry::Resource->ReferenceCount(name); }

    /// Waits until every load of `name` that was asked for before has been answered.
    void Settle(const std::string& name)
    {
        // This load queues behind the earlier ones, so its own answer shows that theirs have come.
        // Its reference is given back below, which leaves the counts as the test made them.
        auto load = AwaitableExtension::AwaitLoadAsset(GameEntry::Resource, name);
        ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }, 0));
        GameEntry::Resource->UnloadAsset(load.TakeResult());
    }

    std::string WritePicture(const std::string& name, int width)
    {
        return WriteAsset(name, AsText(EncodePng(Texture(width, 2))));
    }

    // Instances are appended in the order in which they are answered, so an index into `spawned`
    // is the number of the answer, not of the request. The same instance appears twice if the pool
    // hands it out again.
    void Spawn(float timeout)
    {
        GameEntry::InstancePool->Spawn(
            coin, [this](Ref<SceneObject> instance, const std::string&) { spawned.push_back(instance); }, 0, timeout,
            true);
    }

    // Inactive in the file, so an active instance shows that the pool switched it on.
    const std::string coin = WriteAsset("Coin.template", R"({"name": "Coin", "active": false})");
    std::vector<Ref<SceneObject>> spawned;
};

TEST(AssetPaths, LieUnderTheRoot)
{
    const std::string root = "Assets/GameMain/GMResources/";
    EXPECT_EQ(AssetUtility::GetDataTableAsset("Hero", ZLLoadType::Bytes), root + "DataTables/Bytes/Hero.bytes");
    // Braces in a name must come through untouched and not be taken for a placeholder.
    EXPECT_EQ(AssetUtility::GetSoundAsset("{1}", "mp3"), root + "Sounds/{1}.mp3");
    EXPECT_EQ(AssetUtility::GetBarrageAsset(-12), root + "SerializeData/BarrageData/BarrageData_-12.data");
    EXPECT_EQ(AssetUtility::GetLocalizationImage("title", SystemLanguage::English),
              root + "Localization/English/title.png");
}

TEST_F(Assets, AwaitedLoadsEachGetTheirOwnResultAndFailuresKeepNothing)
{
    const std::string a = WriteAsset("a.txt", "A");
    const std::string b = WriteAsset("b.txt", "B");
    auto first = AwaitableExtension::AwaitLoadAsset<TextAsset>(GameEntry::Resource, a);
    // The coin is a template, so asking for it as text loads it and then fails on its type.
    auto wrongKind = AwaitableExtension::AwaitLoadAsset<TextAsset>(GameEntry::Resource, coin);
    // One missing file fails the whole group, which must then give back `a` and `b` too.
    auto several = AwaitableExtension::AwaitLoadAssets(GameEntry::Resource, {b, "missing.txt", a});
    // With nothing to wait for, the group is done before any frame has run.
    EXPECT_TRUE(AwaitableExtension::AwaitLoadAssets(GameEntry::Resource, {}).IsDone());
    ASSERT_TRUE(StepUntil([&] { return first.IsDone() && wrongKind.IsDone() && several.IsDone(); }));

    EXPECT_EQ(first.TakeResult()->Text(), "A");
    EXPECT_THROW(wrongKind.TakeResult(), Error);
    EXPECT_THAT([&] { several.TakeResult(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("missing.txt")));
    // `a` was asked for twice: the one reference left is that of `first`, and the failed group has
    // returned its own.
    EXPECT_EQ((std::array{References(a), References(b), References(coin)}), (std::array{1, 0, 0}));
}

TEST_F(Assets, AnAwaitedLoadPassesANullAssetOnAsNull)
{
    // No format of ours decodes to nothing, so the service's answer is handed over here directly.
    auto arrival = [](std::shared_ptr<Asset> asset)
    { return AwaitableExtension::Typed<TextAsset>(*GameEntry::Resource, asset, "a.txt"); };
    EXPECT_EQ(arrival(nullptr), nullptr);
    const auto text = std::make_shared<TextAsset>();
    EXPECT_EQ(arrival(text), text);
    // A plain Asset is not a TextAsset, so unlike null it is an error, and the message names the
    // file.
    EXPECT_THAT([&] { arrival(std::make_shared<Asset>()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("'a.txt' is another kind")));
}

TEST_F(Assets, AnAbandonedLoadKeepsNothing)
{
    const std::string a = WriteAsset("a.txt", "A");
    {
        auto both = AwaitableExtension::AwaitLoadAssets(GameEntry::Resource, {a, coin});
        // Leaves the block as soon as `a` is held, whether or not the coin has arrived, so `both`
        // is destroyed without its result being taken.
        ASSERT_TRUE(StepUntil([&] { return References(a) == 1; }));
    }
    // Waits out the coin's load, which may be answered only after its requester is gone and must
    // still be given back.
    Settle(coin);
    EXPECT_EQ(std::pair(References(a), References(coin)), std::pair(0, 0));
}

TEST_F(Assets, APoolServesWaitingRequestsThenReusesTheOldestReturn)
{
    // Both requests come before the template is loaded, so they wait together and one load answers
    // them.
    Spawn(0);
    Spawn(0);
    Settle(coin);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_TRUE(spawned[0]->ActiveSelf() && spawned[0] != spawned[1]);

    const auto stranger = SceneObject::Create("Stranger");
    // The second return of spawned[1] must not queue it twice, and an object that the pool never
    // handed out must be left alone.
    for (const Ref<SceneObject>& returned : {spawned[1], spawned[0], spawned[1], stranger})
        GameEntry::InstancePool->UnSpawn(coin, returned);
    EXPECT_FALSE(spawned[0]->ActiveSelf() || stranger->Parent());
    // 500 seconds pass, yet with a timeout of 0 the idle instances stay.
    Step(2000, 0.25f);
    for (int i = 0; i < 3; ++i)
        Spawn(0);
    // The idle queue holds spawned[1], then spawned[0]. The three requests get these in that order
    // and then a new instance, all without a frame in between.
    EXPECT_THAT(spawned, testing::ElementsAre(testing::_, testing::_, spawned[1], spawned[0],
                                              testing::Not(testing::AnyOf(spawned[0], spawned[1]))));

    GameEntry::InstancePool->UnSpawnAll(coin);
    Step();
    EXPECT_FALSE(spawned[0] || spawned[4]);
    EXPECT_EQ(References(coin), 0);
}

TEST_F(Assets, APoolThatWasDisposedOfDirectlyIsReplacedAtOnce)
{
    Spawn(0);
    // Disposes of the pool component itself, without going through the calls of InstancePool,
    // which must notice this at the next request.
    GameEntry::InstancePool->Owner().GetComponentInChildren<InstancePool>()->Dispose();
    Spawn(0);
    Settle(coin);
    // The request that waited in the disposed pool is dropped; the one answer belongs to the
    // second request.
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(Assets, AnUnusedPoolShrinksAndGoesUnlessItWasPreloaded)
{
    for (int i = 0; i < 3; ++i)
        Spawn(10);
    Settle(coin);
    GameEntry::InstancePool->UnSpawn(coin, spawned[0]);
    // 39 quarter seconds are 9.75, just under the timeout of 10; the two steps that follow make it
    // 10.25.
    Step(39, 0.25f);
    EXPECT_TRUE(spawned[0]);
    Step(2, 0.25f);
    // Only the returned instance goes. The two still in use keep the pool alive, and with it the
    // reference to the template.
    EXPECT_TRUE(!spawned[0] && spawned[1] && References(coin) == 1);

    // The timeout runs from the last request, not from the return, so this instance is already
    // overdue and goes within two frames. Destroying the other one directly leaves the pool empty,
    // and it gives up its template.
    GameEntry::InstancePool->UnSpawn(coin, spawned[1]);
    spawned[2]->Destroy();
    Step(2);
    EXPECT_TRUE(!spawned[1] && References(coin) == 0);

    GameEntry::InstancePool->Preload(coin);
    Settle(coin);
    // 325 seconds without a request would be the end of an ordinary pool; a preloaded one keeps
    // its template until it is told to let go.
    Step(1300, 0.25f);
    EXPECT_EQ(References(coin), 1);
    GameEntry::InstancePool->UnSpawnAllPreloadAssets();
    EXPECT_EQ(References(coin), 0);
}

TEST_F(Assets, APreloadedPoolKeepsItsIdleInstancesForFiveMinutesExactly)
{
    GameEntry::InstancePool->Preload(coin);
    Settle(coin);
    // From a quarter of a second on, quarter steps of game time add up without rounding.
    Step(1, 0.25f - Time::GameTime());
    ASSERT_EQ(Time::GameTime(), 0.25f);
    // The timeout of 1 second asked for here does not shorten the 300 seconds of a preloaded pool.
    Spawn(1);
    Spawn(1);
    for (const Ref<SceneObject>& instance : spawned)
        GameEntry::InstancePool->UnSpawn(coin, instance);

    // The sweep wants more than the timeout since the last request: 300 seconds is not yet enough.
    Step(1200, 0.25f);
    EXPECT_TRUE(spawned[0] && spawned[1]);
    // A 64th is a power of two, so the sum stays exact: 300.015625 seconds since the last request,
    // just over the limit.
    Step(1, 1.0f / 64);
    EXPECT_FALSE(spawned[0] || spawned[1]);
    EXPECT_EQ(References(coin), 1);
    // The template is still held, so the request is answered at once, without a load or a frame.
    Spawn(1);
    EXPECT_TRUE(spawned[2]);
}

TEST_F(Assets, APoolThatIsDisposedOfAnswersNoMoreAndKeepsNothing)
{
    Spawn(0);
    GameEntry::InstancePool->UnSpawnAll();
    // This callback disposes of the pool while the pool is answering its queue. The request queued
    // next must then get no answer, and the loop over the queue must survive the change.
    GameEntry::InstancePool->Spawn(coin, [&](auto, auto) { GameEntry::InstancePool->UnSpawnAll(coin); }, 0, 0, true);
    Spawn(0);
    Settle(coin);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(References(coin), 0);

    // A text file loads but is no template: the callback is told why, and the loaded asset is
    // given back.
    const std::string text = WriteAsset("a.txt", "A");
    std::string answer;
    GameEntry::InstancePool->Spawn(text, [&](auto, const std::string& why) { answer = why; }, 0, 0, true);
    Settle(text);
    EXPECT_EQ(answer, "load asset fail " + text);
    EXPECT_EQ(References(text), 0);
}

TEST_F(Assets, APoolCallWithoutAPathOrAnInstanceIsLoggedAndDoesNothing)
{
    InstancePoolComponent& pools = *GameEntry::InstancePool;
    const auto stray = SceneObject::Create("Stray");
    pools.Preload("");
    pools.Spawn("", [](auto, auto) { ADD_FAILURE(); }, 0, 0, true);
    pools.UnSpawn("", stray);
    // Here the path is good and only the instance is missing, which has a message of its own.
    pools.UnSpawn(coin, nullptr);
    pools.UnSpawnAll("");
    Step();
    EXPECT_THAT(log.Errors(), testing::ElementsAre("E [Zulmar] Preload 路径不正常 ", "E [Zulmar] Spawn 路径不正常  ",
                                                   "E [Zulmar] UnSpawn 路径不正常 ", "E [Zulmar] UnSpawn Object is  ",
                                                   "E [Zulmar] UnSpawnAll 路径不正常 "));
    // The calls are turned down before they take effect: the stray object is not adopted, and no
    // pool has been created, not even for the valid coin path.
    EXPECT_FALSE(stray->Parent() || pools.Owner().GetComponentInChildren<InstancePool>());
}

TEST_F(Assets, SpritesAreSharedFollowTheLastRequestAndAreSweptWhenUnwanted)
{
    const std::string wide = WritePicture("wide.png", 8);
    const std::string narrow = WritePicture("narrow.png", 4);
    const auto a = Add<Image>();
    const auto b = Add<Image>();
    int finished = 0;
    GameEntry::DynamicSpriteLoader->ShowSprite(a, narrow, true, [] { ADD_FAILURE() << "It was replaced."; });
    GameEntry::DynamicSpriteLoader->ShowSprite(a, wide, true, [&] { ++finished; });
    // The replaced request for `narrow` still loads and is cached, but its callback must not run
    // and the image must keep `wide`.
    ASSERT_TRUE(StepUntil([&] { return finished == 1 && References(narrow) == 1; }, 0));
    GameEntry::DynamicSpriteLoader->ShowSprite(b, wide, false, [&] { ++finished; });
    // `wide` is already loaded, so `b` is served within the call.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(a->GetSprite(), b->GetSprite());
    // The picture is 8 by 2 pixels, and `true` in the request gives the image that size.
    EXPECT_EQ(a->Owner().GetRect()->SizeDelta(), Vector2(8, 2));

    a->Owner().Destroy();
    // After 20.25 seconds a sweep has dropped `narrow`, which no image shows. `wide` stays for `b`
    // although `a` is gone.
    Step(81, 0.25f);
    EXPECT_EQ(std::pair(References(narrow), References(wide)), std::pair(0, 1));
    GameEntry::DynamicSpriteLoader->Dispose();
    EXPECT_EQ(References(wide), 0);
}

TEST_F(Assets, APathThatIsNoPictureClearsItsImagesOnceAndAnEmptyOneIsLogged)
{
    const std::string picture = WritePicture("picture.png", 4);
    const std::string text = WriteAsset("text.txt", "T");
    const auto image = Add<Image>("Icon");
    int finished = 0;
    GameEntry::DynamicSpriteLoader->ShowSprite(image, picture, false, [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 0));
    // An empty path is logged and its callback is not run: the count must reach 2 through the next
    // request alone.
    GameEntry::DynamicSpriteLoader->ShowSprite(image, "", false, [&] { ++finished; });
    EXPECT_TRUE(log.Has("显示图片 spriteName = NULL Icon"));
    GameEntry::DynamicSpriteLoader->ShowSprite(image, text, false, [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 0));
    EXPECT_FALSE(image->GetSprite());

    // The path is now known to be no picture, so a later request for it ends without a callback;
    // ten frames leave the count at 2.
    GameEntry::DynamicSpriteLoader->ShowSprite(Add<Image>(), text, false, [&] { ++finished; });
    Step(10, 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(Assets, ASpriteThatArrivesWhenNoImageWantsItIsGivenBack)
{
    const std::string picture = WritePicture("picture.png", 4);
    const auto image = Add<Image>();
    GameEntry::DynamicSpriteLoader->ShowSprite(image, picture, false);
    // Holds the answer back: the step below lets the loader ask for the picture, and the image is
    // destroyed and swept before the service may reply.
    GameEntry::Resource->SetEnabled(false);
    Step();
    image->Owner().Destroy();
    Step(81, 0.25f);
    GameEntry::Resource->SetEnabled(true);
    Settle(picture);
    EXPECT_EQ(References(picture), 0);
}

TEST_F(Assets, OnlyFiveSpriteLoadsStartInAFrame)
{
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i)
        GameEntry::DynamicSpriteLoader->ShowSprite(
            Add<Image>(), names.emplace_back(WritePicture(std::to_string(i) + ".png", 1)), false);
    Step();
    // Keeps the two requests still queued from starting while the loop below steps further frames.
    GameEntry::DynamicSpriteLoader->SetEnabled(false);
    for (const std::string& name : names)
        Settle(name);
    // Settle returns its own references, so a count of 1 marks a load that the sprite loader
    // started.
    EXPECT_EQ(std::ranges::count(names, 1, References), 5);
}

TEST_F(Assets, EachRawImageGetsItsTextureAndReleasesItOnce)
{
    const std::string picture = WritePicture("picture.png", 8);
    const std::array images = {Add<RawImage>(), Add<RawImage>(), Add<RawImage>()};
    for (const Ref<RawImage>& image : images)
        GameEntry::DynamicSpriteLoader->ShowTexture(image, picture, true);
    // Withdrawn before the texture arrives, so two of the three images end up with a reference
    // each.
    GameEntry::DynamicSpriteLoader->ShutRawImage(images[2]);
    Settle(picture);
    EXPECT_TRUE(images[0]->GetTexture() && images[1]->GetTexture() && !images[2]->GetTexture());
    EXPECT_EQ(References(picture), 2);

    GameEntry::DynamicSpriteLoader->ReleaseTexture(images[1]);
    // The second release finds nothing to return and must not take the reference of images[0].
    GameEntry::DynamicSpriteLoader->ReleaseTexture(images[1]);
    EXPECT_EQ(References(picture), 1);
}

TEST_F(Assets, ARequestWhoseLoadFailedDoesNotTakeALaterTexture)
{
    const auto early = Add<RawImage>();
    const auto late = Add<RawImage>();
    GameEntry::DynamicSpriteLoader->ShowTexture(early, AssetUtility::GetTextureAsset("late"), false);
    ASSERT_TRUE(StepUntil([&] { return log.Has("late.png"); }));

    // The file is written only after the first load has failed. The new request succeeds, and its
    // texture must not go to `early`, whose request ended with the failure.
    const std::string picture = WritePicture("Textures/late.png", 8);
    GameEntry::DynamicSpriteLoader->ShowTexture(late, picture, false);
    Settle(picture);
    EXPECT_TRUE(late->GetTexture() && !early->GetTexture());
}

} // namespace
} // namespace Zulmar
