#include "engine/animation/TweenSequence.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace Engine
{
namespace
{

class Tweens : public Testing::EngineTest
{
protected:
    /// In eighths of a second, which add up exactly.
    void Run(float seconds) { Step(static_cast<int>(seconds * 8), 0.125f); }

    Tween& Fade(float goal, float seconds)
    {
        return Tween::Number(
                   *object, [this] { return alpha; }, [this](float value) { alpha = value; }, goal, seconds)
            .SetEasing(Easing::Linear);
    }

    Ref<SceneObject> object = SceneObject::Create("Coin");
    Transform& pose = object->GetTransform();
    float alpha = 1;
};

TEST_F(Tweens, SlowDownToTheGoalInGameTime)
{
    const Ref<UiRect> rect = object->AddComponent<UiRect>();
    const Ref<Tween> tween = &Tween::Scale(pose, {3, 5, 0}, 1);
    Tween::MoveAnchored(*rect, {100, -40}, 1).SetEasing(Easing::Linear);
    Run(0.5f);
    EXPECT_EQ(pose.LocalScale(), Vector3(2.5f, 4, 0.25f));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(50, -20));

    Time::timeScale = 0;
    Run(1);
    EXPECT_EQ(pose.LocalScale(), Vector3(2.5f, 4, 0.25f));

    Time::timeScale = 1;
    Run(0.5f);
    EXPECT_EQ(pose.LocalScale(), Vector3(3, 5, 0));
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, RotationTakesTheShortWayAndLoops)
{
    pose.SetEulerAngles({0, 0, 20});
    Tween::Rotate(pose, {0, 0, 300}, 1).SetEasing(Easing::Linear).LoopForever();
    Run(0.5f);
    EXPECT_NEAR(pose.EulerAngles().z, 340, 0.01);
    Run(2.625f);
    EXPECT_NEAR(pose.EulerAngles().z, 10, 0.01);
}

TEST_F(Tweens, APathCurvesThroughItsWaypointsAtAnEvenSpeed)
{
    Tween::FollowPath(pose, {{100, 100, 0}, {200, 0, 0}}, 2).SetEasing(Easing::Linear);
    for (int step = 1; step <= 16; ++step)
    {
        const Vector3 before = pose.Position();
        Run(0.125f);
        EXPECT_NEAR(glm::distance(before, pose.Position()), 18, 0.7) << step;

        // On the first stretch x = 100 t, and y = 100 (t + t^2 - t^3).
        if (const float t = pose.Position().x / 100; step <= 8)
        {
            EXPECT_NEAR(pose.Position().y, 100 * (t + t * t - t * t * t), 0.01) << step;
        }
    }
    EXPECT_EQ(pose.Position(), Vector3(200, 0, 0));

    Tween::FollowPath(pose, {{200, 0, 0}}, 1);
    Tween::FollowPath(pose, {}, 1);
    Run(0.5f);
    EXPECT_EQ(pose.Position(), Vector3(200, 0, 0));
}

TEST_F(Tweens, KillingStopsOnlyTheTweensMeant)
{
    const Ref<Tween> byNumber = &Fade(0, 1).SetId(0);
    const Ref<Tween> byObject = &Fade(0, 1).SetId(pose.Id());
    const Ref<Tween> byTarget = &Tween::Scale(pose, Vector3(0), 1);
    Run(0.25f);

    Tween::KillById(ObjectId());
    Tween::KillById(0);
    EXPECT_TRUE(!byNumber && byObject && byTarget);
    Tween::KillByTarget(pose);
    EXPECT_TRUE(byObject && !byTarget);
    Tween::KillById(pose.Id());

    const float reached = alpha;
    Run(1);
    EXPECT_EQ(alpha, reached);
}

TEST_F(Tweens, ASequencePlaysInTurnEvenWithinOneLongFrame)
{
    int calls = 0;
    const auto play = [&]
    {
        TweenSequence::Create()
            .Then(Tween::FollowPath(pose, {{0, 80, 0}}, 0.5f).SetEasing(Easing::Linear))
            .Wait(0.125f)
            .Then(Tween::FollowPath(pose, {{40, 80, 0}}, 0.25f).SetEasing(Easing::Linear))
            .Alongside(Fade(0, 0.5f))
            .Call([&] { ++calls; });
    };
    play();
    Run(0.625f);
    EXPECT_EQ(pose.Position(), Vector3(0, 80, 0));
    EXPECT_EQ(alpha, 1);
    Run(0.125f);
    EXPECT_NEAR(glm::distance(pose.Position(), {20, 80, 0}), 0, 0.01);
    Run(0.25f);
    EXPECT_EQ(alpha, 0.25f);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);

    alpha = 1;
    play();
    Time::timeScale = 100;
    Run(0.125f);
    EXPECT_EQ(pose.Position(), Vector3(40, 80, 0));
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, EndWithTheirTargetTheirSequenceAnErrorOrTheRun)
{
    const auto fail = [](float) { throw Error("stuck"); };
    Tween::Number(*object, nullptr, fail, 1, 1);
    TweenSequence::Create().Wait(0.25f).Then(Fade(0, 1)).Kill();
    TweenSequence::Create().Call([&] { object->DestroyNow(); }).Then(Fade(0, 1)).Call([] { ADD_FAILURE(); });
    Fade(0, 1);
    Run(2);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(log.Count("stuck"), 1);

    const Ref<Tween> waiting = &TweenSequence::Create().Wait(5);
    app->Restart();
    Step();
    EXPECT_FALSE(waiting);
}

TEST_F(Tweens, WhatACallbackOwnsMayKillTweensAsItIsFreed)
{
    const auto killingWhenFreed = [](int id)
    { return [owned = std::shared_ptr<void>(nullptr, [id](void*) { Tween::KillById(id); })] {}; };
    TweenSequence::Create().Call([] {});
    const Ref<Tween> first = &Fade(0, 5).SetId(1);
    TweenSequence::Create().Call(killingWhenFreed(1));
    Fade(0, 5);
    TweenSequence::Create().Wait(5).Call(killingWhenFreed(2));
    Step();
    EXPECT_FALSE(first);

    app->Restart();
    Step();
}

} // namespace
} // namespace Engine
