/*
 * Feeds raw touches and pointer events, which wait in Input until Step opens the next frame, and
 * checks what that frame reports. A press and release fed together are spread over several frames,
 * so neither is lost.
 */
#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using enum TouchPhase;

using InputFrames = Testing::EngineTest;

TEST_F(InputFrames, TwoTapsQuickerThanAFrameAreBothSeenWhereTheyHappened)
{
    for (const float x : {10.0f, 500.0f})
    {
        Input::FeedPointer(Began, {x, 0});
        Input::FeedPointer(Ended, {x + 1, 0});
    }

    std::vector<std::pair<TouchPhase, float>> seen;
    // Four events need four frames; the other two show that nothing is repeated.
    for (int frame = 0; frame < 6; ++frame)
    {
        Step();
        for (const Touch& touch : Input::Touches())
            seen.emplace_back(touch.phase, touch.position.x);
    }
    using testing::Pair;
    EXPECT_THAT(seen, testing::ElementsAre(Pair(Began, 10), Pair(Ended, 11), Pair(Began, 500), Pair(Ended, 501)));
}

TEST_F(InputFrames, FingersKeepTheirOrderAndSumTheirMovesInAFrame)
{
    // A move of a finger that never went down is ignored.
    Input::FeedTouch(9, Moved, {1, 1});
    Input::FeedTouch(7, Began, {100, 100});
    Input::FeedTouch(2, Began, {200, 200});
    Step();
    Input::FeedTouch(2, Moved, {210, 200});
    Input::FeedTouch(2, Moved, {230, -50});
    Step();

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 7);
    EXPECT_EQ(Input::Touches()[0].phase, Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, Moved);
    // The movement stops at the edge, y = 0, so it is -200 although the raw position fell by 250.
    EXPECT_EQ(Input::Touches()[1].movement, Vector2(30, -200));
    EXPECT_EQ(Input::Touches()[1].rawPosition, Vector2(230, -50));
}

TEST_F(InputFrames, OffAPhoneThePointerIsTheMouseAndAPressKeepsItsPlace)
{
    Device::Current().platform = PlatformKind::Linux;
    Input::FeedPointer(Began, {5, 6});
    Input::FeedPointer(Ended, {7, 8});

    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(Input::WentDown(Key::MouseLeft));
    // The release at (7, 8) was fed as well, but the pointer stays where the press happened until
    // the next frame.
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 6));
    Step();
    EXPECT_TRUE(Input::WentUp(Key::MouseLeft));
    EXPECT_EQ(Input::MousePosition(), Vector2(7, 8));
    Step();
    EXPECT_FALSE(Input::WentUp(Key::MouseLeft));
}
