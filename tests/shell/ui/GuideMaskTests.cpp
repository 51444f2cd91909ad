/*
 * Checks masks that cover a button except for a hole, and an image drawn as a circle. The fixture
 * lays a white button over the whole screen and a test puts something blue on top, so white pixels
 * show where it is open and the button's clicks show where taps get through. The two are measured
 * separately, because a hole can be visible and still block taps. The mask tests run on an overlay
 * canvas and on one with a camera, and expect the same pixel counts from both.
 */
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "shell/ui/CircleGuidanceController.h"
#include "shell/ui/CircleImage.h"
#include "shell/ui/HoleMgr.h"
#include "shell/ui/HollowOutMask.h"
#include "support/Paths.h"
#include "support/Screenshot.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Zulmar;
using Testing::IsColor;
using Testing::Screenshot;

namespace
{

/// A white button fills a screen of 200 by 100, on an overlay or seen through a camera at another scale.
class GuideMasks : public Testing::UiTest, public testing::WithParamInterface<bool>
{
protected:
    // The canvas gets its camera and one frame at the new screen size before the button is laid
    // out. The camera stands away from the origin, so a mask that confused world and screen
    // positions would miss its pixels.
    GuideMasks()
    {
        Testing::SetScreenSize(200, 100);
        if (GetParam())
            canvas->GetComponent<Canvas>()->camera =
                Make(
                    R"({"name": "Camera", "position": [7, 3, 0], "components": [{"type": "Camera", "orthographic": true}]})")
                    ->GetComponent<Camera>();
        Step();
        Panel("Below", {0, 0, 200, 100})->AddComponent<Button>()->onClick.Add([this] { ++m_clicks; });
    }

    /// A blue image over everything, with one of the sample's shaders.
    Ref<SceneObject> Cover(const std::string& shader)
    {
        const std::string path = "sample/project/Assets/GameMain/GMResources/Shaders/" + shader + ".shader";
        material = std::make_shared<Material>(
            std::make_shared<Shader>(std::string(AsText(ReadFile(Testing::SourcePath(path))))));
        const Ref<SceneObject> cover = Panel("Cover", {0, 0, 200, 100});
        cover->GetComponent<Image>()->SetColor({0, 0, 1, 1});
        cover->GetComponent<Image>()->SetMaterial(material);
        return cover;
    }

    // The image takes no taps itself, so a tap that is blocked inside a hole was blocked by the
    // mask.
    Ref<Image> HoleImage(const Rect& area)
    {
        const Ref<Image> image = Place("Hole", area)->AddComponent<Image>();
        image->raycastTarget = false;
        return image;
    }

    // The count starts at zero for each tap and must be exactly one, so a doubled click fails too.
    bool TapGetsThrough(Vector2 at)
    {
        m_clicks = 0;
        pointer.Tap(at);
        return m_clicks == 1;
    }

    // Tests read back from here what a component has passed to the shader.
    std::shared_ptr<Material> material;

private:
    int m_clicks = 0;
};

// False gives names that end in Overlay, true gives Camera.
INSTANTIATE_TEST_SUITE_P(, GuideMasks, testing::Bool(),
                         [](const auto& each) { return each.param ? "Camera" : "Overlay"; });

TEST_P(GuideMasks, HolesTakeTheirSpritesShapeAndAllButTheCircleLetTapsThrough)
{
    const auto texture = std::make_shared<Texture>(4, 1);
    texture->filter = TextureFilter::Nearest;
    texture->SetPixel(2, 0, Colors::White);
    const auto leftHalf = std::make_shared<Sprite>(texture);
    // Texels 2 and 3 of 4, which is 0.5 to 1 across the texture. Texel 2 is the white one, so the
    // sprite shows in its left half.
    leftHalf->rect = {2, 0, 2, 1};
    const auto holes = std::make_shared<HoleMgr::Holes>(HoleMgr::Holes{HoleImage({100, 0, 100, 100})});
    holes->front()->SetSprite(leftHalf);
    const Ref<Image> circle = HoleImage({10, 10, 20, 20});
    const Ref<HoleMgr> mask = Cover("Holes")->AddComponent<HoleMgr>();
    mask->circleImage = circle;
    mask->SetHoles(holes);
    // The second call must not add the circle image to the shared list again: one hole and one
    // circle make two.
    mask->SetHoles(holes);
    ASSERT_EQ(holes->size(), 2u);
    Step();

    EXPECT_LT(glm::distance(material->GetVector("_HoleRect1"), Vector4(0.5f, 0, 1, 1)), 1e-4f);
    // The hole is 100 wide and opens in its sprite's white half, 50 * 100 pixels. The circle image
    // has no sprite and opens its whole 20 * 20 square.
    EXPECT_EQ(Screenshot().Count(IsColor("white"), {100, 0, 50, 100}), 5000);
    EXPECT_EQ(Screenshot().Count(IsColor("blue")), 20000 - 5000 - 400);
    // This point is in the half of the hole that stays blue: taps go by the rectangle, not by the
    // sprite.
    EXPECT_TRUE(TapGetsThrough({180, 50}));
    EXPECT_FALSE(TapGetsThrough({20, 20}));
    EXPECT_FALSE(TapGetsThrough({90, 50}));
    mask->IgnoreHole = true;
    EXPECT_FALSE(TapGetsThrough({180, 50}));
    mask->IgnoreHole = false;

    // From here the list holds a destroyed image, and the limit is far above the list's size. The
    // mask logs the lost image and still draws the circle.
    holes->front()->Owner().DestroyNow();
    mask->_maxHoleCount = std::numeric_limits<int>::max();
    mask->SetHoleScale(Place("Spot", {50, 60, 0, 0})->GetTransform().Position(), {10, 30});
    EXPECT_EQ(Screenshot().Count(IsColor("white")), 300);
    EXPECT_FALSE(TapGetsThrough({180, 50}));
    EXPECT_TRUE(log.Has("E image is null"));
    // Around (50, 60), a height of 30 reaches up to 75. The former 20 would end at 70, so this
    // pixel proves the new size.
    EXPECT_THAT(Screenshot().At(53, 72), IsColor("white"));
}

TEST_P(GuideMasks, TheFrameFollowsItsTargetAndRestsWithIt)
{
    const Ref<UiRect> target = Place("Target", {20, 30, 40, 20})->GetRect();
    const auto mask = Place("Mask", {0, 0, 200, 100})->AddComponent<Hotfix::HollowOutMask>();
    mask->SetColor({0, 0, 1, 1});
    EXPECT_FALSE(TapGetsThrough({30, 40}));
    mask->SetTarget(target);
    EXPECT_TRUE(TapGetsThrough({30, 40}));

    int redraws = 0;
    mask->onVerticesDirty.Add([&] { ++redraws; });
    // Nobody tells the mask about this move. It has to notice by itself in the next frame, and
    // with a single redraw.
    target->SetAnchoredPosition(target->AnchoredPosition() + Vector2(100, 0));
    Step();
    EXPECT_EQ(Screenshot().Count(IsColor("white"), {120, 30, 40, 20}), 800);
    EXPECT_EQ(Screenshot().Count(IsColor("blue")), 20000 - 800);
    EXPECT_FALSE(TapGetsThrough({30, 40}));
    EXPECT_EQ(redraws, 1);

    target->Owner().DestroyNow();
    Step();
    EXPECT_EQ(Screenshot().Count(IsColor("blue")), 20000);
}

TEST_P(GuideMasks, TheCircleShrinksFromTheFarthestCornerOntoItsTarget)
{
    const Ref<UiRect> target = Place("Target", {25, 20, 30, 40})->GetRect();
    const auto guide = Cover("GuidanceCircle")->AddComponent<Hotfix::CircleGuidanceController>();
    guide->SetTarget(target);
    EXPECT_EQ(material->GetFloat("_Slider"), 0) << "without a canvas";
    guide->canvas = canvas->GetComponent<Canvas>();
    guide->RefreshMask();
    // The target's middle is (40, 40) and the screen's is (100, 50); the centre is given relative
    // to the latter. Since the radius starts at the farthest corner, nothing is covered yet.
    EXPECT_LT(glm::distance(material->GetVector("_Center"), Vector4(-60, -10, 0, 0)), 0.01f);
    EXPECT_NEAR(material->GetFloat("_Slider"), 170.88, 0.01); // To the top right: 160 across and 60 up.
    EXPECT_EQ(Screenshot().Count(IsColor("blue")), 0);

    Step(30); // After its smoothing time, a critically damped spring has 3 / e² of its way left.
    // The final radius is 25, half the diagonal of the 30 by 40 target, which leaves 170.88 - 25 =
    // 145.88 to go.
    EXPECT_NEAR(material->GetFloat("_Slider"), 25 + 145.88 * 0.406, 0.1);
    StepSeconds(4);
    const Screenshot shot;
    // The area is π * 25² = 1963. The second count shows that no white lies farther than 25 from
    // the target's middle on either axis.
    EXPECT_NEAR(shot.Count(IsColor("white", 0.5f)), 1963, 20);
    EXPECT_EQ(shot.Count(IsColor("white", 0.5f), {15, 15, 50, 50}), shot.Count(IsColor("white", 0.5f)));
}

TEST_P(GuideMasks, ACircleImageIsHitExactlyWhereItIsDrawn)
{
    const Ref<CircleImage> circle = Place("Circle", {0, 0, 100, 100})->AddComponent<CircleImage>();
    circle->SetColor({0, 0, 1, 1});
    EXPECT_FALSE(TapGetsThrough({2, 2})) << "without a sprite the whole rectangle counts";
    circle->SetSprite(std::make_shared<Sprite>(Texture::White()));
    circle->thickness = 20;

    // On purpose a partly filled circle is hit by its drawn segments: a crossing count would close each arc by a chord.
    const struct
    {
        bool fill;
        float fillPercent;
        int segments;
        std::size_t triangles;
    } cases[] = {{true, 1, 20, 20},  {true, 0.5f, 20, 9},   {true, 0.8f, 20, 15},
                 {false, 1, 20, 40}, {false, 0.3f, 20, 10}, {true, 9, 20, 20},
                 {true, 1, 0, 0},    {false, -1, -4, 0},    {true, 0, 20, 0}};
    // A full disc takes one triangle per segment and a ring two. A partial fill draws one segment
    // less than its share: half of 20 gives 9 triangles, and a ring at 0.3 gives (6 - 1) * 2 = 10.
    // More than 1 counts as 1, and zero or negative values give an empty mesh.
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        circle->fill = each.fill;
        circle->fillPercent = each.fillPercent;
        circle->segements = each.segments;
        circle->MarkVerticesDirty();
        EXPECT_EQ(circle->BuiltMesh().indices.size(), each.triangles * 3);
        const Screenshot shot;
        int disagreements = 0;
        // Probes 25 by 25 pixels at their middles. Little red means that the blue circle was drawn
        // over the white button.
        for (int y = 1; y < 100; y += 4)
            for (int x = 2; x < 100; x += 4)
                disagreements += (HitAt({x + 0.5f, y + 0.5f}) == "Circle") != (shot.At(x, y).r < 0.5f);
        EXPECT_LE(disagreements, 1); // A pixel right on an edge may go either way.
    }
}

TEST_P(GuideMasks, AnAbsurdSegmentCountIsBounded)
{
    // The largest int would ask for billions of triangles, but the mesh stops at 10000.
    const Ref<Image> circle =
        Make(
            R"({"name": "Circle", "components": [{"type": "UiRect"}, {"type": "CircleImage", "segements": 2147483647}]})",
            canvas)
            ->GetComponent<Image>();
    EXPECT_EQ(circle->BuiltMesh().indices.size(), 10000u * 3);
}

} // namespace
