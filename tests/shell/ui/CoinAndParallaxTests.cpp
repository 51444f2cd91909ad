/*
 * Tests three pieces of the shell's interface by stepping frames and reading positions back. A
 * coin burst scatters coins, holds them, then flies them to a target while they fade; on a canvas
 * they hang under the burst itself, in the world under a holder in the form layer. A rolling
 * background turns drags into clamped steps and moves each layer by its own factor. The last test
 * walks through panels of which one is shown.
 */
#include "engine/base/Device.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/forms/UIService.h"
#include "shell/ui/CoinEffectMgr.h"
#include "shell/ui/MainFormRolling.h"
#include "shell/ui/NavManager.h"
#include "shell/ui/TestTempDataDao.h"
#include "shell/ui/UIUtils.h"
#include "support/UiTest.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;
using testing::AllOf;
using testing::FloatNear;
using testing::Ge;
using testing::Le;

namespace
{

class Coins : public Testing::ShellTest
{
protected:
    Coins()
    {
        // The odd scale shows whether a spawned coin is reset: the world test expects 1, not 2.
        // The file has to exist before the burst that names it is made.
        project.Write("Coin.template", R"({"name": "Coin", "scale": [2, 2, 2], "rect": {"position": [9, 9]}})");
        UIUtils::ColorDict["stale"] = {};
        Boot();
        burst = Make(R"({"name": "Burst", "children": [{"name": "Purse", "position": [800, 400, 0]}], "components": [
            {"type": "CoinEffectMgr", "Coin": {"asset": "Coin.template"}, "num": 30, "targetPos": "Purse"}]})")
                    ->GetComponent<CoinEffectMgr>();
    }

    Ref<CoinEffectMgr> burst;
};

TEST_F(Coins, TheyRiseRestFlyToTheTargetAndFadeAway)
{
    EXPECT_TRUE(UIUtils::ColorDict.empty()) << "the boot empties it";
    // With a UiRect the burst counts as part of the canvas, so the coins become its own children
    // and can be found there.
    burst->Owner().AddComponent<UiRect>();
    burst->time = 2;
    burst->StartEffect();
    const auto coins = burst->Owner().GetComponentsInChildren<CanvasGroup>();
    ASSERT_EQ(coins.size(), 30u);

    // 25 steps of 0.05 s reach 1.25 s, when the coins rest in their scatter area, still opaque.
    // Ten more reach 1.75 s, at the target and nearly transparent; after two more only Purse is
    // left.
    Step(25, 0.05f);
    for (const Ref<CanvasGroup>& coin : coins)
    {
        EXPECT_THAT(coin->GetTransform().Position().x, AllOf(Ge(-200.01f), Le(249.01f)));
        EXPECT_THAT(coin->GetTransform().Position().y, AllOf(Ge(49.99f), Le(249.01f)));
        EXPECT_EQ(coin->Alpha(), 1);
    }
    Step(10, 0.05f);
    EXPECT_LT(glm::distance(coins[0]->GetTransform().Position(), Vector3(800, 400, 0)), 0.01f);
    EXPECT_THAT(coins[0]->Alpha(), AllOf(Ge(0.001f), Le(0.11f)));
    Step(2, 0.05f);
    EXPECT_EQ(burst->Owner().Children().size(), 1u);
}

TEST_F(Coins, ABurstInTheWorldStartsWhereItIsSeenAndReplacesTheLastOne)
{
    // On a screen of 1920 by 1080 the viewport point (0.25, 0.75) is pixel (480, 810), where the
    // holder is expected.
    burst->GetTransform().SetPosition(Camera::Main()->ViewportToWorld({0.25f, 0.75f, 20}));
    burst->StartEffect();
    Step(5);
    // The second start comes five frames after the first; two children then mean that the earlier
    // 30 coins were removed.
    burst->num = 2;
    burst->StartEffect();
    Step();
    const Ref<SceneObject> holder = GameEntry::UI->Owner().Find("UI Form Instances/Top/CoinParent");
    ASSERT_TRUE(holder);
    EXPECT_LT(glm::distance(Testing::Pointer::CenterOf(holder), Vector2(480, 810)), 0.5f);
    EXPECT_EQ(holder->Children().size(), 2u);
    EXPECT_EQ(holder->Child(0)->GetTransform().LocalScale(), Vector3(1));

    holder->Parent()->DestroyNow();
    burst->StartEffect();
    Step();
    EXPECT_FALSE(Scene::Find("Coin"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Coins, NoneFlyWithoutATemplateOrATarget)
{
    const std::shared_ptr<ObjectTemplate> coin = burst->Coin;
    const Ref<Transform> target = burst->targetPos;
    // The world case has to run first, because the UiRect added for the other case stays on the
    // burst.
    for (const bool inWorld : {true, false})
    {
        if (!inWorld)
            burst->Owner().AddComponent<UiRect>();
        for (const bool hasTemplate : {false, true})
        {
            SCOPED_TRACE(Format("in the world {0}, with a template {1}", inWorld, hasTemplate));
            burst->Coin = hasTemplate ? coin : nullptr;
            burst->targetPos = hasTemplate ? nullptr : target;
            EXPECT_NO_THROW(burst->StartEffect());
            Step();
            EXPECT_FALSE(Scene::Find("Coin"));
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

class Parallax : public Testing::UiTest
{
protected:
    Parallax()
    {
        TestTempDataDao::SetMainRollingSpeed(-3);
        Place("Canvas", {0, 0, 1920, 1080});
        rolling = Make(R"({"name": "Background", "rect": {"size": [5920, 1080]},
            "components": [{"type": "MainFormRolling", "Layers": ["0", "1", "2"], "LayersSpeeds": [0.5, 1]}],
            "children": [
              {"name": "0", "rect": {}, "children": [{"name": "Sky", "rect": {}}]},
              {"name": "1", "rect": {}, "children": [{"name": "Hill", "rect": {}}]},
              {"name": "2", "rect": {}, "children": [{"name": "Left", "rect": {}, "components": [{"type": "Image"}]},
                                                     {"name": "Right", "rect": {}, "components": [{"type": "Image"}]}]}]})",
                       canvas)
                      ->GetComponent<MainFormRolling>();
        Step(2);
    }

    /// The x of one image of each layer, once they rest.
    std::vector<float> Settled()
    {
        StepSeconds(0.2f);
        std::vector<float> places;
        for (const char* path : {"0/Sky", "1/Hill", "2/Left"})
            places.push_back(rolling->Owner().Find(path)->GetRect()->AnchoredPosition().x);
        return places;
    }

    /// Where drag steps of this sum take them.
    static auto MovedBy(float sum)
    {
        // The first two factors are the configured 0.5 and 1 times 1.1; the third layer has no
        // entry in LayersSpeeds and moves by 6.6. A sum of 40 gives 22, 44 and 264.
        return testing::ElementsAre(FloatNear(sum * 0.55f, 0.01f), FloatNear(sum * 1.1f, 0.01f),
                                    FloatNear(sum * 6.6f, 0.01f));
    }

    Ref<MainFormRolling> rolling;
};

TEST_F(Parallax, LayersFollowADragAtTheirOwnSpeedsAndAPhoneDropsSmallSteps)
{
    EXPECT_EQ(rolling->speed, 100);
    EXPECT_EQ(rolling->image2->SizeDelta(), Vector2(2800, 1080));
    float sum = 0;
    // The move of 5 counts on Linux but not on Android. The layers stay where the first drag left
    // them, so the sums are 40 and then 40 + 45 = 85.
    for (const auto& [platform, counted] : {std::pair(PlatformKind::Android, 40), std::pair(PlatformKind::Linux, 45)})
    {
        Device::Current().platform = platform;
        pointer.Press({900, 500});
        pointer.MoveBy({40, 0});
        pointer.MoveBy({5, 0});
        pointer.Release();
        sum += counted;
        EXPECT_THAT(Settled(), MovedBy(sum));
    }
}

TEST_F(Parallax, StepsAreClampedAndTheEdgeImagesBoundThem)
{
    // The second number is the running sum. A step is cut to 300 either way, so 500 gives 300, and
    // -500 later takes 500 to 200. At 500 and at -400 a further step outwards moves nothing, while
    // a step back is still accepted.
    for (const auto& [step, sum] : {std::pair(500, 300),
                                    {200, 500},
                                    {1, 500},
                                    {-500, 200},
                                    {-300, -100},
                                    {-300, -400},
                                    {-200, -400},
                                    {100, -300}})
    {
        rolling->Change(step);
        EXPECT_THAT(Settled(), MovedBy(sum)) << step;
    }
    rolling->InitLeftX = rolling->InitRightX = 960;
    rolling->Change(10);
    EXPECT_THAT(Settled(), MovedBy(-300)) << "no wider than the screen";
}

TEST_F(Parallax, OddNumbersNeverLeadOutOfRange)
{
    // With a limit of 0 the speed is a plain 0, not an infinity or NaN.
    rolling->MaxSlideLimit = 0;
    EXPECT_EQ(rolling->CalulateSpeed(), 0);
    const Ref<MainFormRollingItem> sky = rolling->Owner().GetComponentInChildren<MainFormRollingItem>();
    // The rows share one item, so their order matters: 3 + 2 passes the total of 4 and comes back
    // to 1, and a total of 0 then leaves that 1 alone.
    for (const auto& [step, total, id] : {std::tuple(-1, 4, 3), {2, 4, 1}, {1, 0, 1}, {-7, 4, -2}})
    {
        sky->ChangeId(step, total);
        EXPECT_EQ(sky->PosId, id);
    }
    // With one layer gone the other plain layer stays put, while the images still move by 10 * 6.6
    // = 66.
    rolling->Owner().Find("1")->DestroyNow();
    rolling->Change(10);
    StepSeconds(0.2f);
    EXPECT_EQ(sky->Rect().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rolling->image1->AnchoredPosition().x, 66);
}

using Panels = Testing::EngineTest;

TEST_F(Panels, OneShowsAtATimeAndStepsWrapRound)
{
    const Ref<NavManager> nav =
        Make(R"({"name": "Nav", "components": [{"type": "NavManager", "panels": ["A", "B", "C"]}],
        "children": [{"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false}]})")
            ->GetComponent<NavManager>();
    // Steps a frame first so that pending input takes effect, then joins the names of the active
    // panels; a single letter proves that just one is shown.
    const auto shown = [&]
    {
        Step();
        std::string names;
        for (const auto& panel : nav->Owner().Children())
            names += panel->ActiveSelf() ? panel->name : "";
        return names;
    };
    EXPECT_EQ(shown(), "A");
    nav->PrevPanel();
    EXPECT_EQ(shown(), "C");
    Input::FeedKey(Key::Space, true);
    EXPECT_EQ(shown(), "A");
    // Index 3 is past the last panel, and an empty list has nowhere to go; both calls leave A
    // shown.
    nav->SetActivePanel(3);
    nav->panels.clear();
    nav->NextPanel();
    EXPECT_EQ(shown(), "A");
}

} // namespace
