/*
 * Steps particle systems by known times and checks how many particles live, where they are and
 * which pixels they cover. Two tests read the particle list itself, while the last one changes the
 * renderer's material and mask setting between screenshots.
 */
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTest.h"

using namespace Engine;
using namespace Testing;

using Particles = RenderTest;

TEST_F(Particles, ARoundEmitsItsBurstAndRateThenDiesOut)
{
    const auto system = Place(R"("type": "ParticleSystem", "looping": false, "duration": 1, "burst": 3, "rate": 8,
                                 "lifetime": [2, 2], "speed": [10, 10], "gravity": [4, 0, 0])")
                            ->GetComponent<ParticleSystem>();
    // Emission stops at 1 s, so 1.5 s yields 3 + 8 * 1 = 11 particles. The front one comes from
    // the burst and is 1.5 s old; quarter seconds are exact in binary, which allows comparing
    // positions for equality.
    Step(6, 0.25f);
    ASSERT_EQ(system->Particles().size(), 11u);
    EXPECT_EQ(system->Particles().front().position, Vector3(4 * 1.5f * 1.5f / 2, 15, 0));

    Time::timeScale = 0;
    Step(100);
    EXPECT_EQ(system->Particles().size(), 11u);

    Time::timeScale = 1;
    // Game time now reaches 3 s, when even a particle born at 1 s has used up its 2 s.
    Step(6, 0.25f);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(Particles, SimulatingAheadRestartsAndHoldsUntilPlayed)
{
    const auto system =
        Place(R"("type": "ParticleSystem", "rate": 20, "lifetime": [9, 9])")->GetComponent<ParticleSystem>();
    StepSeconds(4);
    // 20 * 2.01 is 40.2, hence 40 particles; the extra hundredth keeps the count away from a
    // rounding edge.
    system->Simulate(2.01f);
    StepSeconds(1);
    EXPECT_EQ(system->Particles().size(), 40u);
    system->Play();
    StepSeconds(1);
    EXPECT_EQ(system->Particles().size(), 60u);

    // The product 1e30 * 1e9 is beyond the range of a float, so only the cap can give a usable
    // count.
    system->rate = 1e30f;
    system->duration = 0;
    system->maxParticles = 5;
    system->Simulate(1e9f);
    EXPECT_EQ(system->Particles().size(), 5u);
}

TEST_F(Particles, TheyAreCutByTheClipRectangleAndBySpriteMasks)
{
    const auto renderer = Place(R"("type": "ParticleSystem", "burst": 1, "size": [2000, 2000], "startColor": "yellow")")
                              ->GetComponent<ParticleSystemRenderer>();
    EXPECT_EQ(Screenshot().Count(IsColor("yellow")), 10000);

    renderer->OwnMaterial()->SetVector("_ClipRect", {0, 45, 100, 65});
    EXPECT_EQ(Screenshot().Count(IsColor("yellow")), 2000);

    // Of the mask's three opaque quarters, 200 pixels lie inside the clip rectangle.
    Place(R"("type": "SpriteMask", "sortingOrder": 5, "sprite": {"asset": "Quarters.png", "pixelsPerUnit": 1})");
    // The mask spans 40 to 60 both ways and the clip rectangle starts at row 45: 20 * 5 pixels of
    // the lower quarters and 10 * 10 of the upper left one remain.
    renderer->maskInteraction = SpriteMaskInteraction::InsideMask;
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 10000 - 200);
    renderer->maskInteraction = SpriteMaskInteraction::OutsideMask;
    EXPECT_EQ(Screenshot().Count(IsColor("yellow")), 2000 - 200);
}
