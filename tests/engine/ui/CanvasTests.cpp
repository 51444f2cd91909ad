/*
 * Checks canvases from layout to pixels on a screen of 200 by 100. Most tests build a small tree
 * of coloured panels, change it and count pixels in a screenshot, with areas chosen so that the
 * count gives away a wrong edge. Others look at the draw list, at how often a mesh effect runs, or
 * at memory allocations, since an unchanged interface should cost no rebuilding. The last two
 * interfere with the canvas while it is at work, from within a mesh effect and a layout listener.
 */
#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRevision.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiMask.h"
#include "support/AllocationCounter.h"
#include "support/Screenshot.h"
#include "support/UiTest.h"

using namespace Engine;
using Testing::IsColor;
using Testing::Screenshot;

namespace
{

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Stands in the mesh building of its image, counting the runs and handing the mesh to the test.
// The count goes up first, so a run that throws is counted too.
struct ScriptedEffect : MeshEffect
{
    void ModifyMesh(MeshBuilder& mesh) override
    {
        ++runs;
        change(mesh);
    }

    int runs = 0;
    Delegate<void(MeshBuilder&)> change;
};

class Canvases : public Testing::UiTest
{
protected:
    Canvases()
    {
        Testing::SetScreenSize(200, 100);
        // Lets a frame pass at the new screen size before a test places anything.
        Step();
    }

    Ref<SceneObject> Paint(const Rect& area, Color color, Ref<SceneObject> parent = nullptr) const
    {
        const Ref<SceneObject> panel = Panel("Panel", area, parent);
        panel->GetComponent<Image>()->SetColor(color);
        return panel;
    }

    /// Green, with a red frame one pixel wide and a blue pixel at its bottom left.
    static std::shared_ptr<Texture> FramedTexture()
    {
        auto texture = std::make_shared<Texture>(4, 4);
        texture->filter = TextureFilter::Nearest;
        // With x and y from 0 to 3, a remainder of 0 modulo 3 picks the outer rows and columns.
        // The middle 2 by 2 pixels stay green.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture->SetPixel(x, y, x + y == 0 ? Blue : x % 3 == 0 || y % 3 == 0 ? Red : Green);
        return texture;
    }

    // The step comes first so that pending changes are in the canvas before the list is collected.
    std::size_t CountDrawCalls()
    {
        Step();
        DrawList list;
        list.Collect(nullptr);
        return list.Calls().size();
    }
};

} // namespace

TEST_F(Canvases, EveryKindOfChangeReachesThePicture)
{
    const auto group = Place("Group", {0, 0, 200, 100});
    const auto red = Paint({10, 10, 40, 40}, Red, group);
    const auto green = Paint({30, 30, 40, 40}, Green, group);
    EXPECT_THAT(Screenshot().At(40, 40), IsColor(Green));

    // The panels overlap from 30 to 50 both ways, and the later sibling is drawn on top.
    red->SetAsLastSibling();
    EXPECT_THAT(Screenshot().At(40, 40), IsColor(Red));
    red->SetActive(false);
    EXPECT_EQ(Screenshot().Count(IsColor(Red)), 0);

    // The group's centre moves from 100 to 200, which carries the green panel from 30 to 130.
    group->GetRect()->SetAnchoredPosition({200, 50});
    EXPECT_EQ(Screenshot().Count(IsColor(Green), {130, 30, 40, 40}), 1600);
    green->GetRect()->SetSize({10, 20});
    EXPECT_EQ(Screenshot().Count(IsColor(Green)), 200);

    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    green->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Nested groups multiply: 0.5 * 0.5 leaves a quarter of the green over black.
    EXPECT_THAT(Screenshot().At(150, 50), IsColor({0, 0.25f, 0, 1}));

    // While it is hidden, nothing tells it of these.
    red->GetRect()->SetOffsets({0, 0}, {6, 6});
    red->GetComponent<Image>()->SetColor(Blue);
    // Leaving the group also leaves its transparency, so the 6 * 6 pixels count as pure blue.
    red->SetParent(canvas);
    red->SetActive(true);
    EXPECT_EQ(Screenshot().Count(IsColor(Blue)), 36);
    red->DestroyNow();
    EXPECT_EQ(Screenshot().Count(IsColor(Blue)), 0);
}

TEST_F(Canvases, MasksNestAndACanvasWithItsOwnOrderEscapesThem)
{
    const auto outer = Place("Outer", {20, 20, 60, 60});
    // Areas are relative to the parent, so this one starts at (60, 50) on the screen. Together
    // with the outer mask, which ends at 80, that leaves 20 by 30 pixels.
    const auto inner = Place("Inner", {40, 30, 100, 100}, outer);
    const auto sheet = Paint({-500, -500, 1000, 1000}, Red, inner);
    outer->AddComponent<UiMask>();
    inner->AddComponent<UiMask>();
    EXPECT_EQ(Screenshot().Count(IsColor(Red), {60, 50, 20, 30}), 600);
    EXPECT_EQ(Screenshot().Count(IsColor(Red)), 600);

    // The outer mask now ends at 70 across, which halves the visible strip to 10 by 30.
    outer->GetRect()->SetOffsets({20, 20}, {70, 80});
    EXPECT_EQ(Screenshot().Count(IsColor(Red)), 300);
    // The two masks no longer meet, and their empty intersection must show nothing instead of
    // lifting the limit.
    inner->GetRect()->SetAnchoredPosition({500, 0});
    EXPECT_EQ(Screenshot().Count(IsColor(Red)), 0);

    sheet->AddComponent<Canvas>()->SetOverrideSorting(true);
    EXPECT_THAT(Screenshot().At(199, 0), IsColor(Red));
}

TEST_F(Canvases, ASlicedSpriteKeepsItsBorderAndARawImageStretchesAll)
{
    const auto sprite = std::make_shared<Sprite>(FramedTexture());
    sprite->border = Vector4(1);
    Panel("Sliced", {0, 0, 50, 30})->GetComponent<Image>()->SetSprite(sprite);
    Place("Raw", {100, 0, 80, 80})->AddComponent<RawImage>()->SetTexture(sprite->texture);

    const Screenshot shot;
    // The border keeps its one pixel, so green fills 50 - 2 by 30 - 2 pixels and the blue corner
    // stays a single one.
    EXPECT_EQ(shot.Count(IsColor(Green), {0, 0, 100, 100}), 48 * 28);
    EXPECT_EQ(shot.Count(IsColor(Blue), {0, 0, 100, 100}), 1);
    EXPECT_THAT(shot.At(0, 0), IsColor(Blue));
    // The raw image ignores the border: each of the 4 by 4 texels covers 20 by 20 pixels. Nearest
    // filtering keeps these counts exact.
    EXPECT_EQ(shot.Count(IsColor(Blue), {100, 0, 20, 20}), 400);
}

TEST_F(Canvases, ASpriteShowsWhenItsAtlasArrives)
{
    Panel("Icon", {0, 0, 40, 40})->GetComponent<Image>()->SetSprite(SpriteAtlas::LateSprite("Icons", "Middle"));
    SpriteAtlas::Receiver receiver;
    SpriteAtlas::onRequested.Add([&](const std::string&, SpriteAtlas::Receiver each) { receiver = each; });
    Step();
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 200 * 100);

    const std::string atlas = R"({"texture": {"asset": "Icons.png"}, "sprites": {"Middle": {"rect": [1, 1, 2, 2]}}})";
    // The loader returns the framed texture for any name; the sprite cuts out its green middle,
    // which then fills the 40 by 40 panel.
    receiver(std::dynamic_pointer_cast<SpriteAtlas>(
        DecodeAsset("Icons.atlas", ToBytes(atlas), [](const std::string&) { return FramedTexture(); })));
    EXPECT_EQ(Screenshot().Count(IsColor(Green)), 1600);
}

TEST_F(Canvases, ACameraCanvasFillsTheViewAndSortsAmongRenderers)
{
    canvas->DestroyNow();
    // Replaces the fixture's canvas, so the helpers put panels on this one. The camera is given by
    // a path from the root of the template, not from the object that holds the component.
    canvas = Make(R"({"name": "UI", "children": [
        {"name": "Camera", "position": [30, 0, -100],
         "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 540}]},
        {"name": "Canvas", "rect": {}, "components": [
            {"type": "Canvas", "camera": "Camera"}, {"type": "UiRaycaster"},
            {"type": "CanvasScaler", "designSize": [1920, 1080], "matchWidthOrHeight": 1}]}]})")
                 ->Find("Canvas");
    const Ref<Camera> camera = canvas->GetComponent<Canvas>()->camera;
    // The view is 2 * 540 = 1080 high and, on a screen twice as wide as high, 2160 wide. Matching
    // the height of 1080 gives a scale of 1.
    EXPECT_NEAR(canvas->GetRect()->LocalRect().width, 2160, 0.01f);
    EXPECT_NEAR(canvas->GetTransform().WorldScale().x, 1, 1e-5f);

    const auto form = Paint({0, 0, 1080, 540}, Red);
    const Ref<SpriteRenderer> renderer = Add<SpriteRenderer>();
    renderer->sprite = std::make_shared<Sprite>(Texture::White());
    // Large enough to cover the view, so only the sorting order decides whether the panel shows.
    renderer->GetTransform().SetLocalScale(Vector3(1e6f));
    renderer->sortingOrder = 5;
    EXPECT_EQ(Screenshot().Count(IsColor(Red)), 0);
    canvas->GetComponent<Canvas>()->sortingOrder = 6;
    EXPECT_EQ(Screenshot().Count(IsColor(Red), {0, 0, 100, 50}), 5000);

    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    form->GetRect()->SetOffsets({0, 0}, {960, 192});
    form->AddComponent<UiMask>();
    Paint({0, 0, 5000, 5000}, Red, form);
    // The view is now 200 by 50 pixels, starting at row 25. With the width matched, the canvas is
    // 1920 by 480, so the form of 960 by 192 takes 100 by 20 pixels.
    camera->viewport = {0, 0.25f, 1, 0.5f};
    for (const bool orthographic : {true, false})
    {
        camera->orthographic = orthographic;
        EXPECT_EQ(Screenshot().Count(IsColor(Red), {0, 25, 100, 20}), 2000);
        EXPECT_EQ(Screenshot().Count(IsColor(Red)), 2000);
        EXPECT_EQ(HitAt({99, 44}), "Panel");
        // The masked child extends over this point and the next, but what is cut away must not be
        // hit either.
        EXPECT_EQ(HitAt({101, 44}), "");
        EXPECT_EQ(HitAt({50, 20}), "");
    }
}

TEST_F(Canvases, NeighboursShareADrawCallAndWhatCannotBeSeenHasNone)
{
    std::vector<Ref<Image>> images;
    for (float x = 0; x < 10; ++x)
        images.push_back(Paint({x * 10, 0, 10, 10}, {x / 10, 0, 0, 1})->GetComponent<Image>());
    // The panels differ only in colour, which does not split a draw call.
    EXPECT_EQ(CountDrawCalls(), 1u);

    const std::shared_ptr<Texture> texture = FramedTexture();
    images[4]->SetSprite(std::make_shared<Sprite>(texture));
    images[5]->SetSprite(std::make_shared<Sprite>(texture));
    images[9]->SetMaterial(std::make_shared<Material>());
    // The runs are 0 to 3, 4 and 5, 6 to 8, and 9. Images 4 and 5 have separate sprites but share
    // a texture, so they stay together.
    EXPECT_EQ(CountDrawCalls(), 4u);

    images[4]->SetColor(Colors::Clear);
    images[5]->Owner().GetRect()->SetAnchoredPosition({-100, 0});
    canvas->AddComponent<UiMask>();
    // Image 4 is fully transparent and 5 lies outside the mask. With both gone, 0 to 3 and 6 to 8
    // join into one call, and 9 keeps its own.
    EXPECT_EQ(CountDrawCalls(), 2u);
}

TEST_F(Canvases, OnlyWhatHasChangedIsRebuiltAndAStillFrameAllocatesNothing)
{
    Device::Current().platform = PlatformKind::Linux; // The mouse is hit-tested in every frame.
    const auto view = Panel("View", {0, 0, 200, 100})->AddComponent<ScrollView>();
    view->Owner().AddComponent<UiMask>();
    const auto button = Panel("Button", {0, 0, 200, 100}, &view->Owner());
    button->AddComponent<Button>();
    view->content = button->GetRect();
    const Ref<ScriptedEffect> effect = button->AddComponent<ScriptedEffect>();
    pointer.Tap(button);
    button->GetTransform().SetLocalEulerAngles({0, 0, 180});
    view->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Step(20);
    EXPECT_EQ(effect->runs, 1) << "pressing, turning and fading need no new mesh";

    DrawList list;
    // The first collection may allocate. Reusing the same list below measures only what a repeated
    // frame costs.
    list.Collect(nullptr);
    const std::uint64_t revision = RenderRevision::Current();
    const Testing::AllocationCounter allocations;
    Step(5);
    list.Collect(nullptr);
    EXPECT_EQ(allocations.Count(), 0);
    // An unmoved revision shows that no part of the still frame was taken for a change.
    EXPECT_EQ(RenderRevision::Current(), revision);

    button->GetComponent<Image>()->SetColor(Red);
    button->GetRect()->SetSize({10, 10});
    Step();
    // The colour and the size changed together, but cost one run between them.
    EXPECT_EQ(effect->runs, 2);
}

TEST_F(Canvases, AFaultyEffectSpoilsNothingElse)
{
    const auto red = Paint({0, 0, 10, 10}, Red);
    const auto green = Paint({20, 0, 10, 10}, Green);
    red->AddComponent<ScriptedEffect>()->change = [&](MeshBuilder& mesh)
    {
        mesh.AddTriangle(0, 1, 6); // Would reach into the neighbour's vertices.
        // A stray index leaves the count no multiple of three, which would shift the triangles of
        // whatever follows in a shared buffer.
        mesh.indices.push_back(0);
        green->GetComponent<Image>()->MarkVerticesDirty();
        throw Error("broken effect");
    };
    // The two effects mark each other's image in the middle of a rebuild, which must not go round
    // for ever.
    green->AddComponent<ScriptedEffect>()->change = [&](MeshBuilder&)
    { red->GetComponent<Image>()->MarkVerticesDirty(); };

    // Both panels of 100 pixels are still drawn, including the one whose effect threw.
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 200 * 100 - 200);
    EXPECT_TRUE(log.Has("broken effect"));
}

TEST_F(Canvases, AListenerToANewSizeMayChangeTheTreeThatIsBeingLaidOut)
{
    const auto parent = Place("parent", {40, 40, 10, 10});
    const auto doomed = Panel("doomed", {}, parent);
    const auto sibling = Panel("sibling", {}, parent);
    doomed->GetRect()->Stretch();
    sibling->GetRect()->Stretch();
    Step();
    // Added after the first layout, so it fires only when the parent's new size reaches the panel,
    // while the parent's children are being gone through.
    doomed->GetComponent<Image>()->onVerticesDirty.Add([&] { doomed->DestroyNow(); });

    parent->GetRect()->SetSize({20, 20});
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    // The sibling behind the destroyed panel must still be laid out at the new size.
    EXPECT_EQ(Screenshot().Count(IsColor("white")), 20 * 20);
}
