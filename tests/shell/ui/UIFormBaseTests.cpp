#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "framework/forms/UIService.h"
#include "shell/ui/ItemDesBox.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;

namespace
{

struct PlainForm : UIFormBase
{
};
ENGINE_REGISTER_TYPE(PlainForm);

class UIFormBaseTest : public Testing::ShellTest
{
protected:
    UIFormBaseTest() { Boot(); }

    Ref<UIFormBase> Open(std::string_view json)
    {
        const int serialId = GameEntry::UI->OpenForm(WriteAsset("Form.template", json), "Default");
        EXPECT_TRUE(StepUntil([&] { return !GameEntry::UI->IsLoading(serialId); }));
        return GameEntry::UI->FindForm(serialId)->Logic().As<UIFormBase>();
    }
};

TEST_F(UIFormBaseTest, RebasingKeepsTheRecordedDistancesFromTheLowestCanvas)
{
    const Ref<UIFormBase> form = Open(R"({"name": "Form", "rect": {},
        "components": [{"type": "PlainForm"}, {"type": "Canvas", "sortingOrder": 5}], "children": [
            {"name": "A", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 7}]},
            {"name": "B", "rect": {}, "active": false, "components": [{"type": "Canvas", "sortingOrder": 10}]},
            {"name": "Sparks", "components": [{"type": "ParticleSystemRenderer", "sortingOrder": 150}]},
            {"name": "Glow", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]}]})");
    const auto orders = [&]
    {
        std::vector<int> all;
        for (const Ref<Canvas> canvas : form->Owner().GetComponentsInChildren<Canvas>(true))
            all.push_back(canvas->sortingOrder);
        for (const Ref<Renderer> renderer : form->Owner().GetComponentsInChildren<Renderer>(true))
            all.push_back(renderer->sortingOrder);
        return all;
    };
    EXPECT_EQ(std::tuple(form->OriginalDepth, form->MinDepth, form->MaxDepth), std::tuple(5, 0, 5));

    GameEntry::UI->FindGroup("Default")->SetDepth(40);
    EXPECT_EQ(orders(), (std::vector{5, 7, 10, 150, 3}));

    form->SetAllCanvasDepth(200);
    form->SetAllCanvasDepth(200);
    EXPECT_EQ(orders(), (std::vector{200, 202, 205, 295, 198}));
    EXPECT_EQ(std::tuple(form->Depth(), form->MinDepth, form->MaxDepth), std::tuple(200, 200, 295));

    form->Owner().Find("Sparks")->DestroyNow();
    form->SetAllCanvasDepth(50);
    EXPECT_EQ(orders(), (std::vector{50, 52, 55, 48}));
    EXPECT_EQ(form->MaxDepth, 55);

    form->SetAllCanvasDepth(INT_MAX);
    EXPECT_EQ(orders(), (std::vector{INT_MAX, INT_MIN + 1, INT_MIN + 4, INT_MAX - 2}));
}

TEST_F(UIFormBaseTest, AFormGetsItsOwnCanvasAndIsStretchedAgainAtEachOpening)
{
    const std::string json = R"({"name": "Form", "rect": {"position": [9, 9]}, "components": [{"type": "PlainForm"}]})";
    const Ref<UIFormBase> form = Open(json);
    SceneObject& object = form->Owner();
    const Ref<UiRect> rect = object.GetRect();
    EXPECT_TRUE(object.GetComponent<Canvas>()->OverrideSorting());
    EXPECT_TRUE(object.GetComponent<CanvasGroup>() && object.GetComponent<UiRaycaster>());
    EXPECT_EQ(rect->WorldCorners(), object.GetComponent<Canvas>()->Root().Owner().GetRect()->WorldCorners());

    GameEntry::UI->CloseForm(form->GetForm());
    rect->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    rect->SetSizeDelta({5, 5});
    object.GetTransform().SetLocalPosition({0, 0, 8});
    rect->SetAnchoredPosition({30, 40});
    ASSERT_EQ(Open(json), form);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(30, 40, 0));
    EXPECT_EQ(rect->LocalRect().width, object.Parent()->GetRect()->LocalRect().width);
}

TEST_F(UIFormBaseTest, TheItemPopupTakesItsPartsByIndexAndLeavesTheMissingOnesEmpty)
{
    const Ref<ItemDesBox> box = Open(R"({"name": "Box", "rect": {}, "components": [{"type": "ItemDesBox"},
        {"type": "ComponentAutoBindTool",
         "m_BindComs": ["Close#ButtonExt", "Back#Image", "Close#ButtonExt", "Close#UiRect", "Back#UiRect"]}], "children": [
            {"name": "Close", "rect": {}, "components": [{"type": "ButtonExt"}]},
            {"name": "Back", "rect": {}, "components": [{"type": "Image"}]}]})")
                                    .As<ItemDesBox>();
    EXPECT_TRUE(box->mBtn_Close && box->mImg_IconBg);
    EXPECT_EQ(box->mTrans_HeroStar, box->Owner().Find("Close")->GetRect());
    EXPECT_EQ(box->mTrans_EquipStar, box->Owner().Find("Back")->GetRect());
    EXPECT_FALSE(box->mImg_Icon || box->mImg_HeroType || box->mBtn_Use);
    EXPECT_EQ(log.Count("类型无效"), 1);
    EXPECT_EQ(log.Count("索引无效"), 9);
}

TEST_F(UIFormBaseTest, AnEmptyMainFontIsRefused)
{
    UIFormBase::SetMainFont(nullptr);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("E Main font is invalid."));
}

} // namespace
