/*
 * Tests visual components by what ends up on screen or in their state: image filters, video on an
 * image, particle sorting and masking, a skeleton's animation events, and colour and coordinate
 * helpers. The fixture puts the canvas in front of an orthographic camera on a tiny screen, so
 * that colours can be checked by counting pixels. Objects are mostly built from JSON, then stepped
 * through frames, because the components react to enabling, to changed fields and to elapsed time.
 */
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "shell/ui/ImageFilter.h"
#include "shell/ui/SkeletonAnimationBind.h"
#include "shell/ui/UIEffects.h"
#include "shell/ui/UIUtils.h"
#include "shell/ui/UIVideoImage.h"
#include "support/Paths.h"
#include "support/Screenshot.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Zulmar;
using Testing::IsColor;
using Testing::Screenshot;

namespace
{

/// The canvas is seen through a camera, on a screen of 200 by 100.
class Effects : public Testing::UiTest
{
protected:
    Effects()
    {
        Testing::SetScreenSize(200, 100);
        // A half height of 50 on a screen 100 pixels high makes one world unit one pixel.
        camera->orthographic = true;
        camera->orthographicSize = 50;
        canvas->GetComponent<Canvas>()->camera = camera;
        canvas->GetComponent<Canvas>()->sortingOrder = 100;
        Step();
    }

    Ref<Camera> camera = Add<Camera>();
};

TEST_F(Effects, EveryFilterStartsFromTheSourceAndReleasesTheLastCopy)
{
    const Ref<SceneObject> object = Make(R"({"name": "Picture", "rect": {},
        "components": [{"type": "RawImage"}, {"type": "ImageFilter", "filterEffect": "Gray"}]})",
                                         canvas);
    const Ref<RawImage> image = object->GetComponent<RawImage>();
    const Ref<ImageFilter> filter = object->GetComponent<ImageFilter>();
    image->SetTexture(std::make_shared<RenderTexture>(2, 2));
    // A render texture is not readable, so the filter leaves it on the image instead of replacing
    // it with a filtered copy.
    filter->ApplyFilterEffect(ImageFilter::FilterEffect::Film);
    EXPECT_FALSE(image->GetTexture()->IsReadable());

    const auto source = std::make_shared<Texture>(8, 1);
    for (int x = 0; x < 8; ++x)
        source->SetPixel(x, 0, {1, 0, 0, 0.6f});
    image->SetTexture(source);
    const auto show = [&](ImageFilter::FilterEffect effect)
    {
        filter->filterEffect = effect;
        Step();
        return image->GetTexture()->GetPixel(7, 0);
    };
    EXPECT_THAT(show(ImageFilter::FilterEffect::Gray), IsColor(Color{0.299f, 0.299f, 0.299f, 0.6f}, 0.004f));
    // Held weakly, since a shared pointer here would keep the grey copy alive and defeat the check
    // below.
    const std::weak_ptr<Texture> gray = image->GetTexture();
    // Film inverts the red source to (0, 1, 1). Working on the grey copy instead would give about
    // 0.701 in each channel.
    EXPECT_THAT(show(ImageFilter::FilterEffect::Film), IsColor(Color{0, 1, 1, 0.6f}));
    EXPECT_TRUE(gray.expired());

    // Between half way and all the way from (1, 0, 0) to (0.393, 0.349, 0.272).
    const Color sepia = show(ImageFilter::FilterEffect::SepiaTone);
    // Each centre and tolerance spans that range plus a small margin: red may lie between 0.393
    // and (1 + 0.393) / 2 = 0.697, and 0.545 with 0.156 either way covers 0.389 to 0.701.
    EXPECT_NEAR(sepia.r, 0.545, 0.156);
    EXPECT_NEAR(sepia.g, 0.262, 0.092);
    EXPECT_NEAR(sepia.b, 0.204, 0.072);
    show(ImageFilter::FilterEffect::None);
    EXPECT_EQ(image->GetTexture(), source);
}

TEST_F(Effects, AVideoShowsOnEitherKindOfImageThroughOneTexture)
{
    project.Write("Ramp.mp4", AsText(ReadFile(Testing::SourcePath("tests/engine/media/Ramp.mp4"))));
    for (const std::string mode : {"Image", "RawImage"})
    {
        SCOPED_TRACE(mode);
        const Ref<SceneObject> object =
            Make(R"({"name": "Video", "rect": {}, "components": [{"type": ")" + mode + R"("},
            {"type": "VideoPlayer", "clip": {"asset": "Ramp.mp4"}, "playOnEnable": true},
            {"type": "UIVideoImage", "uiMode": ")" +
                     mode + R"("}]})",
                 canvas);
        const Ref<VideoPlayer> player = object->GetComponent<VideoPlayer>();
        ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }));
        // Taken while the video plays and compared after it ends, so a new texture for each frame
        // would be noticed.
        const std::shared_ptr<Texture> first = object->GetComponent<Graphic>()->MainTexture();
        ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
        EXPECT_THAT(Screenshot().At(100, 50), IsColor(Color{0.9f, 0.9f, 0.9f, 1}, 0.03f));
        EXPECT_EQ(object->GetComponent<Graphic>()->MainTexture(), first);
        object->DestroyNow();
    }
}

// A is entry 1 of childrenParticle and takes sortingOrder[1]: canvas 100 + extraLayer 10 + 2 =
// 112. B is entry 2, past the end of sortingOrder, and keeps the canvas order plus Depth, 103. The
// null entry is skipped but still uses up an index.
TEST_F(Effects, ParticlesAreSortedAboveTheirCanvasAndWarmedUpAtEachEnabling)
{
    const Ref<SceneObject> effect = Make(R"({"name": "Effect",
        "components": [{"type": "UIEffectLayout", "Depth": 3}, {"type": "UIEffectSimulateTime"},
                       {"type": "UIEffectLayer", "extraLayer": 10, "childrenParticle": [null, "A", "B"], "sortingOrder": [1, 2]}],
        "children": [
          {"name": "A", "components": [{"type": "ParticleSystem", "duration": 2, "lifetime": [9, 9]}, {"type": "ParticleSystemRenderer"}]},
          {"name": "B", "active": false, "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]})",
                                         canvas);
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>(true);
    for (const int order : {100, 200})
    {
        // A gains 10 particles in a second, so the 20 present at once stand for its whole duration
        // of 2 s, simulated in advance. With a lifetime of 9 none dies meanwhile. The second round
        // starts from 20 again, not from 30.
        EXPECT_NEAR(systems[0]->Particles().size(), 20, 1);
        StepSeconds(1);
        EXPECT_NEAR(systems[0]->Particles().size(), 30, 1);
        EXPECT_EQ(systems[0]->GetRenderer()->sortingOrder, order + 12);
        EXPECT_EQ(systems[1]->GetRenderer()->sortingOrder, order + 3);
        effect->SetActive(false);
        // The canvas order changes while the effect is off, so the new value has to be picked up
        // on enabling.
        canvas->GetComponent<Canvas>()->sortingOrder = 200;
        effect->SetActive(true);
    }
}

TEST_F(Effects, ParticlesStayInsideTheMaskAsItScrolls)
{
    // One motionless red particle, far larger than the screen, so that only the mask can limit the
    // red area.
    const char* const glow = R"({"name": "Glow", "components": [{"type": "UIEffectLayout"}, {"type": "TailorParticle"},
        {"type": "ParticleSystem", "burst": 1, "rate": 0, "speed": [0, 0], "size": [2000, 2000], "lifetime": [99, 99],
         "startColor": "red", "endColor": "red"}]})";
    const Ref<ScrollView> view = Panel("View", {0, 0, 200, 100})->AddComponent<ScrollView>();
    view->content = Place("Content", {0, 0, 900, 100}, &view->Owner())->GetRect();
    // Without inertia the content stops where the drag ends, so the window's place can be read at
    // once.
    view->vertical = view->inertia = false;
    const Ref<SceneObject> window = Place("Window", {100, 30, 50, 40}, &view->content->Owner());
    window->AddComponent<UiMask>();
    const Ref<SceneObject> particles = Make(glow, window);
    Step(2);
    // The window has 50 * 40 = 2000 pixels. The same count on the whole screen and inside the
    // window means that red fills the mask and none leaks out.
    EXPECT_EQ(Screenshot().Count(IsColor("red")), 2000);
    EXPECT_EQ(Screenshot().Count(IsColor("red"), {100, 30, 50, 40}), 2000);

    pointer.Drag({190, 10}, {90, 10});
    const float left = std::round(Testing::Pointer::CenterOf(window).x - 25);
    ASSERT_LT(left, 50);
    EXPECT_EQ(Screenshot().Count(IsColor("red"), {left, 30, 50, 40}), 2000);

    particles->DestroyNow();
    Make(glow, canvas);
    Step(2);
    EXPECT_EQ(Screenshot().Count(IsColor("red")), 20000) << "without a mask";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Effects, TheSkeletonBindingPlaysWhatIsNotRunningAndKeepsTheFirstAction)
{
    project.Write("A.armature", R"({"animations": [{"name": "Hit", "events": [{"time": 0.5, "name": "bang"}]}]})");
    const auto bind = Make(R"({"name": "Hero", "components": [{"type": "SkeletonAnimationBind"}],
        "children": [{"name": "Body", "components": [{"type": "Armature", "data": {"asset": "A.armature"}}]}]})")
                          ->GetComponent<SkeletonAnimationBind>();
    bind->SetSortingOrder(7);
    EXPECT_EQ(bind->armature->sortingOrder, 7);
    std::vector<std::string> heard;
    for (const char* type : {"start", "frameEvent", "complete"})
        bind->AddDBEventListener(type, [&](std::string_view kind, const std::string& name)
                                 { heard.push_back(std::string(kind) + " " + name); });
    // This type already has a listener and the first one is kept; a call to this one would fail
    // the test.
    bind->AddDBEventListener("complete", [](std::string_view, const std::string&) { FAIL(); });

    // Hit is already running at the second call, which is refused; the third argument of the last
    // call forces it to play anyway.
    EXPECT_TRUE(bind->PlayAnimation("Hit"));
    EXPECT_FALSE(bind->PlayAnimation("Hit"));
    EXPECT_TRUE(bind->PlayAnimation("Hit", true));
    StepSeconds(1.1f);
    EXPECT_THAT(heard, testing::ElementsAre("start Hit", "frameEvent bang", "complete Hit", "complete Hit"));

    heard.clear();
    bind->RemoveDBEventListener("complete");
    // Hit has ended by now, so it starts without force. Two plays bring bang twice, and complete
    // is no longer heard.
    EXPECT_TRUE(bind->PlayAnimation("Hit", false, "normal", 2));
    StepSeconds(3);
    EXPECT_THAT(heard, testing::ElementsAre("start Hit", "frameEvent bang", "frameEvent bang"));
    EXPECT_FALSE(bind->PlayAnimation("Fly"));
    EXPECT_TRUE(log.Has("实体动作播放失败!动作名字：Fly.Exception:'A.armature' has no animation 'Fly'."));
}

TEST_F(Effects, OnlyRealColoursAreCachedAndAnElementIsMeasuredInPixels)
{
    UIUtils::Init();
    const Ref<Text> label = Place("Label", {20, 10, 60, 30})->AddComponent<Text>();
    // The second string is logged and leaves the label green. The third call is logged for its
    // missing label, yet its colour is cached, which is why red is among the keys.
    UIUtils::ReplaceColorInText(label, "#00ff00");
    UIUtils::ReplaceColorInText(label, "00ff");
    UIUtils::ReplaceColorInText(nullptr, "red");
    EXPECT_EQ(label->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_THAT(UIUtils::ColorDict, testing::ElementsAre(testing::Key("#00ff00"), testing::Key("red")));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("需要16进制颜色的字符串，你传递的是:00ff"),
                                                   testing::HasSubstr("传递的text的obj是空")));

    // One world unit is now 10 pixels, so a result left in world units would no longer match the
    // pixel box.
    camera->orthographicSize = 5;
    Step();
    const Rect box = UIUtils::GetScreenCoordinates(label->GetRect(), *camera);
    EXPECT_LT(glm::distance(Vector4(box.Min(), box.Size()), Vector4(20, 10, 60, 30)), 0.01f);
}

} // namespace
