/*
 * Renders small scenes and counts or samples the pixels of the screenshot. The picture is 100 by
 * 100 pixels with its origin at the lower left, and one world unit covers one pixel unless a test
 * changes the camera, so expected counts are plain areas. Scenes come from Place, which takes the
 * fields of a component as JSON, or from Rectangles, which submits draw calls directly. The last
 * test checks when a frame need not be drawn at all.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using namespace Testing;

namespace
{

using Drawing = RenderTest;

// One pixel of the picture is one unit, so the sprite is 20 units wide, with quarters of 10 by 10:
// red at the lower left, lime at the lower right, blue at the upper left and nothing at the upper
// right.
constexpr std::string_view QuartersSprite =
    R"("type": "SpriteRenderer", "sprite": {"asset": "Quarters.png", "pixelsPerUnit": 1})";

/// Draws given rectangles, in order, for the cameras or on the overlay.
struct Rectangles : DrawSource
{
    Rectangles() { StartDrawing(); }

    // The quad is scaled to the area's size and moved to its lower corner. The reference points
    // into the vector and may dangle after the next Add, so use it at once.
    DrawCall& Add(Rect area, Color tint = {})
    {
        return calls.emplace_back(DrawCall{
            .mesh = &Mesh::UnitQuad(), .tint = tint, .transform = Compose({area.Min(), 0}, {}, {area.Size(), 1})});
    }

    void Submit(DrawList& list) override
    {
        // A list without a camera belongs to the overlay. The two sides are equal just when the
        // list is of the other kind, which is then left empty.
        if (onOverlay == (list.GetCamera() != nullptr))
            return;
        list.BeginGroup(0, {});
        for (const DrawCall& call : calls)
            list.Add(call);
    }

    bool onOverlay = false;
    std::vector<DrawCall> calls;
};

} // namespace

TEST_F(Drawing, ASpriteStandsUprightAndFollowsChangesOfItsTexture)
{
    camera->background = {0.5f, 0.5f, 0.5f};
    const auto renderer = Place(QuartersSprite)->GetComponent<SpriteRenderer>();

    const Screenshot shot;
    EXPECT_EQ(shot.Count(IsColor("red"), {40, 40, 10, 10}), 100);
    EXPECT_EQ(shot.Count(IsColor("lime"), {50, 40, 10, 10}), 100);
    EXPECT_EQ(shot.Count(IsColor("blue"), {40, 50, 10, 10}), 100);
    // The three coloured quarters cover 300 pixels, and the background shows through the fourth.
    EXPECT_EQ(shot.Count(IsColor("gray")), 10000 - 300);

    renderer->sprite->texture->SetPixel(15, 17, Colors::White);
    renderer->sprite->texture->SetPixel(2, 3, Colors::Black.WithAlpha(0.5f));
    const Screenshot changed;
    // The sprite's lower left corner is at 40, 40, so pixel 15, 17 of the texture lands at 55, 57.
    // Half-transparent black over the grey of 0.5 leaves 0.25, or 40 in hex.
    EXPECT_THAT(changed.At(55, 57), IsColor("white"));
    EXPECT_THAT(changed.At(42, 43), IsColor("#404040"));
}

TEST_F(Drawing, SortingOrderComesBeforeDistanceButSolidsHideWhatIsBehindThem)
{
    Place(QuartersSprite, {50, 50, -5});
    const auto farther = Place(QuartersSprite, {40, 50, 5})->GetComponent<SpriteRenderer>();
    // Here the red quarter of the nearer sprite overlaps the lime quarter of the farther one, so
    // the colour tells which was drawn last.
    EXPECT_THAT(Screenshot().At(45, 45), IsColor("red"));

    farther->sortingOrder = 1;
    EXPECT_THAT(Screenshot().At(45, 45), IsColor("lime"));

    // The solid yellow quad at depth 0 hides the cyan one behind it, and also the sprite at depth
    // 5 in spite of that sprite's sorting order. The sprite at depth -5 stays in front.
    Place(R"("type": "ShapeRenderer", "shape": "Quad", "color": "yellow", "sortingOrder": 9)", {50, 50, 0}, 100);
    Place(R"("type": "ShapeRenderer", "shape": "Quad", "color": "cyan")", {50, 50, 1}, 100);
    const Screenshot shot;
    EXPECT_THAT(shot.At(45, 45), IsColor("red"));
    EXPECT_THAT(shot.At(35, 45), IsColor("yellow"));
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsAndSeeOnlyTheirLayers)
{
    // Enlarged 14 times, the sprite reaches from -20 to 260, and its red quarter up to 120 fills
    // the whole view.
    Place(QuartersSprite, {120, 120, 0}, 14)->layer = 5;
    const auto band = camera->Owner().Clone()->GetComponent<Camera>();
    band->viewport = {0, 0.25f, 1, 0.5f};
    band->background = {0, 0, 1};
    // Only bit 0 is set, so this camera does not see the sprite on layer 5 and shows its blue
    // background alone.
    band->layerMask = 1;
    EXPECT_EQ(Screenshot().Count(IsColor("blue"), {0, 25, 100, 50}), 5000);
    EXPECT_EQ(Screenshot().Count(IsColor("red")), 5000);

    // The band is now drawn first, and the full view of the other camera covers it.
    band->depth = -1;
    EXPECT_EQ(Screenshot().Count(IsColor("red")), 10000);

    camera->SetEnabled(false);
    // Only the band is left, on 50 of 100 rows; the rest of the screen is black.
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 5000);
}

TEST_F(Drawing, PointConversionsAgreeWithThePicture)
{
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->viewport = {0, 0.5f, 1, 0.5f};
    camera->GetTransform().SetPosition({});
    camera->GetTransform().SetEulerAngles({0, 90, 0});

    // Looking along +x, the right is -z. At a distance of 10 the view is 40 by 20 units, on 100 by 50 pixels.
    const Vector3 world{10, 4, -8};
    // At 2.5 pixels a unit, 8 to the right of the middle at 50 gives 70, and 4 above the middle of
    // the upper half at 75 gives 85. The third number is the distance from the camera.
    EXPECT_LT(glm::distance(camera->WorldToScreen(world), Vector3(70, 85, 10)), 1e-3f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({70, 85, 10}), world), 1e-3f);

    Place(R"("type": "ShapeRenderer", "shape": "Sphere")", world, 1.5f);
    const Screenshot shot;
    EXPECT_THAT(shot.At(70, 85), testing::Not(IsColor("black")));
    // Equal counts mean that nothing was drawn outside the small square round the expected point.
    EXPECT_EQ(shot.Count(testing::Not(IsColor("black")), {66, 81, 8, 8}), shot.Count(testing::Not(IsColor("black"))));
}

TEST_F(Drawing, AClipCutsOnCamerasAndOnTheOverlay)
{
    Rectangles draws;
    // The clip reaches from 80 to 130, past the right edge, so 20 columns by 10 rows remain.
    draws.Add({0, 0, 100, 100}, {0, 0, 1}).clip = Rect{80, 70, 50, 10};

    for (const bool onOverlay : {false, true})
    {
        draws.onOverlay = onOverlay;
        const Screenshot shot;
        EXPECT_EQ(shot.Count(IsColor("blue"), {80, 70, 20, 10}), 200);
        EXPECT_EQ(shot.Count(IsColor("black")), 10000 - 200);
    }
}

TEST_F(Drawing, AShaderReadsTheParametersOfItsMaterial)
{
    project.Write("Mix.shader", R"(uniform sampler2D _Other; uniform vec4 _Add; uniform float _Edge;
        vec4 Shade() { return worldPosition.x < _Edge ? texture(_Other, vec2(0.25)) + _Add : color; })");
    project.Write("Mix.material", R"({"shader": {"asset": "Mix.shader"},
        "parameters": {"_Other": {"asset": "Quarters.png"}, "_Add": [0, 0, 1, 0], "_Edge": 30}})");
    const auto quad =
        Place(R"("type": "ShapeRenderer", "shape": "Quad", "material": {"asset": "Mix.material"})", {50, 50, 0}, 100)
            ->GetComponent<Renderer>();
    // The sampled point lies in the red quarter, and adding blue makes magenta. The edge at 30
    // gives 30 columns of 100 rows.
    EXPECT_EQ(Screenshot().Count(IsColor("magenta")), 3000);

    const std::shared_ptr<Material> shared = quad->material;
    // OwnMaterial gives this renderer a copy of its own, so the edge of the shared material stays
    // at 30.
    quad->OwnMaterial()->SetFloat("_Edge", 10);
    EXPECT_EQ(Screenshot().Count(IsColor("magenta")), 1000);
    EXPECT_EQ(shared->GetFloat("_Edge"), 30);
}

TEST_F(Drawing, ABrokenShaderPictureOrMeshIsLoggedOnceAndTheRestIsDrawn)
{
    project.Write("Bad.shader", "vec4 Shade() { return nonsense; }");
    project.Write("Bad.material", R"({"shader": {"asset": "Bad.shader"}})");
    project.Write("Bad.png", "no picture");
    Place(R"("type": "ShapeRenderer", "material": {"asset": "Bad.material"})", {50, 50, 0}, 50);
    Place(R"("type": "SpriteRenderer", "sprite": {"asset": "Bad.png"})");
    Place(QuartersSprite);
    Mesh broken;
    // The indices point to vertices that the mesh does not have.
    broken.EditIndices() = {0, 1, 2};
    Rectangles draws;
    draws.Add({}).mesh = &broken;

    // Two frames, so that an error logged once a frame would appear twice below. Only the intact
    // sprite leaves its 300 pixels.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(Screenshot().Count(IsColor("black")), 10000 - 300);
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAre(testing::HasSubstr("Bad.png"), testing::HasSubstr("index"),
                                                            testing::ContainsRegex("Bad.shader.*nonsense")));
}

TEST_F(Drawing, ACameraWithATargetDrawsThereEachFrameAndNotOnTheScreen)
{
    // Five times as large, the sprite fills the view exactly, so each quarter of the target has
    // the colour of one quarter of the sprite.
    Place(QuartersSprite, {50, 50, 0}, 5);
    camera->target = std::make_shared<RenderTexture>(8, 8);
    camera->background = Colors::Clear;
    Step();

    RenderTexture copy(4, 4);
    copy.CopyFrom(*camera->target);
    Texture pixels(4, 4);
    copy.ReadInto(pixels);
    EXPECT_THAT(pixels.GetPixel(0, 3), IsColor("blue"));
    EXPECT_THAT(pixels.GetPixel(3, 3), IsColor(Colors::Clear));
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 10000);
}

TEST_F(Drawing, ALineKeepsItsWidthRoundACorner)
{
    const auto line = Place(R"("type": "LineRenderer", "width": 4, "points": [[10, 10, 0], [50, 10, 0], [50, 40, 0]])")
                          ->GetComponent<LineRenderer>();
    // The middle of the line is 40 and then 30 long, 70 in all. With a square corner, the piece
    // missing on the inside and the one added on the outside cancel out.
    EXPECT_EQ(Screenshot().Count(IsColor("white"), {10, 8, 42, 32}), 70 * 4);

    line->pointsInWorld = false;
    line->points.pop_back();
    const Screenshot moved;
    // The points now count from the object at 50, 50, so the remaining stretch runs from 60 to 100
    // at a height of 60, and its width of 4 covers 58 to 62.
    EXPECT_EQ(moved.Count(IsColor("white"), {60, 58, 40, 4}), 160);
    EXPECT_EQ(moved.Count(IsColor("white")), 160);
}

TEST_F(Drawing, ALineThatEndsWhereItBeganHasNoSeam)
{
    // The last point misses the first by a thousandth, so being closed must not depend on exact
    // equality. The outline is then a square of 44 with a hole of 36, all corners filled.
    Place(R"("type": "LineRenderer", "width": 4,
             "points": [[10, 10, 0], [50, 10, 0], [50, 50, 0], [10, 50, 0], [10.001, 10, 0]])");
    EXPECT_EQ(Screenshot().Count(IsColor("white")), 44 * 44 - 36 * 36);
}

TEST_F(Drawing, TheWindowIsDrawnAgainOnlyAfterAChange)
{
    const auto sprite = Place(QuartersSprite)->GetComponent<SpriteRenderer>();
    const auto line =
        Place(R"("type": "LineRenderer", "points": [[0, 0, 0], [9, 9, 0]])")->GetComponent<LineRenderer>();
    Screen screen;
    // The changes build on each other, so their order matters: the material is altered after the
    // sprite has its own, and the line and the camera are switched off only after their other
    // changes. The empty one comes first, because a new Screen has to draw its first frame without
    // any change.
    const std::function<void()> changes[] = {[] {},
                                             [&] { sprite->color.a = 0.5f; },
                                             [&] { sprite->GetTransform().SetPosition({}); },
                                             [&] { sprite->sprite->texture->SetPixel(0, 0, {}); },
                                             [&] { sprite->OwnMaterial(); },
                                             [&] { sprite->material->SetFloat("_Any", 1); },
                                             [&] { line->width = 3; },
                                             [&] { line->SetEnabled(false); },
                                             [&] { camera->orthographicSize = 10; },
                                             [&] { camera->SetEnabled(false); },
                                             [] { SetScreenSize(50, 50); },
                                             [&] { screen.Invalidate(); }};
    for (const auto& change : changes)
    {
        // Names the index of the change in a failure message.
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(screen.Refresh());

        // A mesh that is rebuilt while the frame is drawn costs one frame more.
        screen.Refresh();
        Step();
        // Counting starts after the step, so it covers only a Refresh with nothing to do, which
        // must not allocate.
        const AllocationCounter allocations;
        EXPECT_FALSE(screen.Refresh());
        EXPECT_EQ(allocations.Count(), 0);
    }
}
