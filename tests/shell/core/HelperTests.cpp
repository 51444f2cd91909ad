/*
 * Steps a bare engine by frames to check the listener lists, delayed actions, screen measures and
 * component binder that other shell code builds on. Most expectations depend on the exact number
 * and length of the frames.
 */
#include "engine/base/Device.h"
#include "shell/core/ComponentBinding.h"
#include "shell/core/RoutineTool.h"
#include "shell/core/ScreenDefinition.h"
#include "shell/core/UpdateBeatComponent.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using namespace Engine;
using FrameTools = Testing::EngineTest;

TEST_F(FrameTools, BeatsMayBeChangedWhileTheyRun)
{
    const auto beats = Add<UpdateBeatComponent>();
    std::string calls;
    const Action twice = [&] { calls += 'b'; };
    Action once;
    once = [&]
    {
        calls += 'a';
        beats->DelUpdateListener(once);
        beats->AddUpdateListener({}, [&] { calls += 'c'; });
    };
    // On purpose: a removed entry keeps its place until the next beat, or its neighbour would miss this one.
    for (const Action& handler : {once, twice, Action(), twice})
        beats->AddUpdateListener({}, handler);
    beats->AddLateUpdateListener({}, [&] { calls += '|'; });
    Step();
    beats->DelUpdateListener(twice);
    beats->AddFixedUpdateListener({}, [&] { calls += 'f'; });
    Step(1, 0.03f);
    // First beat: a, b twice, then the c added during that same beat. Second beat: two fixed steps
    // come before the update, and one b is left, because a call of DelUpdateListener takes out a
    // single entry. The empty action is passed over.
    EXPECT_EQ(calls, "abbc|ffbc|");
}

TEST_F(FrameTools, ADelayWaitsBothTimesEvenWithoutAFirstAction)
{
    Add<RoutineTool>();
    bool done = false;
    RoutineTool::instance->DealyAction(0.5f, nullptr, 1, [&] { done = true; });
    // The delays add up to 1.5 s: 14 frames make 1.4 s, and the fifteenth completes it.
    Step(14, 0.1f);
    EXPECT_FALSE(done);
    Step(1, 0.1f);
    EXPECT_TRUE(done);
}

TEST_F(FrameTools, TheScreenRateIsTakenOnceButTheSafeAreaIsLive)
{
    EXPECT_TRUE(ScreenDefinition::IsWideScreen());
    // The call above has already fixed the rate, so the swap cannot change it. The safe area does
    // follow: 1080 * 0.5625 = 607.5 high, centred at (1920 - 607.5) / 2 = 656.25.
    std::swap(Device::Current().screenWidth, Device::Current().screenHeight);
    EXPECT_EQ(ScreenDefinition::ScreenRate(), 0.5625f);
    EXPECT_EQ(ScreenDefinition::GetFitNarrowScreenSafeArea(), (Rect{0, 656.25f, 1080, 607.5f}));
}

TEST_F(FrameTools, TheBinderLogsABadIndexOrType)
{
    const auto binder =
        Make(
            R"({"name": "a", "rect": {}, "components": [{"type": "ComponentAutoBindTool", "m_BindComs": ["#UiRect", null]}]})")
            ->GetComponent<ComponentAutoBindTool>();
    EXPECT_EQ(binder->GetBindComponent<UiRect>(0), binder->Owner().GetRect());
    EXPECT_FALSE(binder->GetBindComponent<ComponentView>(0) || binder->GetBindComponent<UiRect>(1) ||
                 binder->GetBindComponent<UiRect>(2) || binder->GetBindComponent<UiRect>(-1));
    // A wrong type and a null entry give the type error; 2 and -1 give the index error.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("E 类型无效", "E 类型无效", "E 索引无效", "E 索引无效"));
}

} // namespace
} // namespace Zulmar
