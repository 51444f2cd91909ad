#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace Engine
{
namespace
{

using Testing::Near;

class Timelines : public Testing::EngineTest
{
protected:
    Timelines()
    {
        project.Write("Wave.clip", R"({"duration": 1, "tracks": [
            {"x": [[0, 0, 8, 8], [1, 8, 8, 8]]},
            {"path": "Gone", "y": [[0, 1]]},
            {"path": "Arm", "part": "Rotation", "z": [[0, 0], [1, 90]]},
            {"path": "Arm", "part": "Scale", "y": [[0, 3]]}]})");
        player = Make(R"({"name": "Doll", "children": [{"name": "Arm"}],
                          "components": [{"type": "TimelinePlayer", "clip": {"asset": "Wave.clip"}}]})")
                     ->GetComponent<TimelinePlayer>();
    }

    Ref<TimelinePlayer> player;
};

TEST_F(Timelines, AClipPosesTheTreeAndWrapsOrHolds)
{
    Step(6, 0.25f);
    const Transform& arm = player->Owner().Find("Arm")->GetTransform();
    EXPECT_TRUE(Near(player->GetTransform().Position(), {4, 0, 0}));
    EXPECT_TRUE(Near(arm.LocalEulerAngles(), {0, 0, 45}));
    EXPECT_EQ(arm.LocalScale(), Vector3(1, 3, 1));

    player->holdsLastFrame = true;
    Step(5, 0.25f);
    EXPECT_EQ(player->CurrentTime(), 1);
    EXPECT_TRUE(player->IsPlaying());

    EXPECT_THROW(DecodeAsset("Bad.clip", ToBytes(R"({"duration": -1})")), FormatError);
}

TEST_F(Timelines, AStopIsToldOnceAndItsListenerMayPlayAgain)
{
    int stops = 0;
    player->onStopped.Add(
        [&](TimelinePlayer& stopped)
        {
            stopped.Stop();
            stopped.initialTime = 0.5;
            if (++stops == 1)
                stopped.Play();
        });
    Step();
    player->Stop();
    EXPECT_EQ(stops, 1);
    Step(1, 0.25f);

    player->Stop();
    player->Stop();
    Step();
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(Near(player->GetTransform().Position(), {6, 0, 0}));
}

} // namespace
} // namespace Engine
