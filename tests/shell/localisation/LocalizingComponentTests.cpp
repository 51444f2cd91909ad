/*
 * Builds a form with a Localization component and checks that its labels and picture take the
 * texts and sprites of the current language. The component pairs the lists "objects" and "keys" by
 * index. Tables and sprites load over several frames, so the tests wait for the picture to reach
 * its new size before they read the labels.
 */
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/localisation/Localization.h"
#include "shell/localisation/LocalizationData.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;
using testing::ElementsAre;

namespace
{

class LocalizingComponentTest : public Testing::ShellTest
{
protected:
    LocalizingComponentTest()
    {
        WriteAsset("Localization/local_zhs.json", R"({"Hello": "你好", "Flag": "flag_zh"})");
        WriteAsset("Localization/local_en.json", R"({"Hello": "Hi", "Flag": "flag_en"})");
        // The two flags differ in size, so the size of the Image tells which one is shown: 30 by
        // 20 for Chinese, 40 by 10 for English.
        WriteAsset("UI/Sprite/flag_zh.png", AsText(EncodePng(Texture(30, 20))));
        WriteAsset("UI/Sprite/flag_en.png", AsText(EncodePng(Texture(40, 10))));
        // The start-up table gives Hello a different text from the main table, which tells the two
        // sources apart.
        project.Write("Packaged/Localization/Localization_resources.txt",
                      "Key\tChineseSimplified\r\n-\t-\r\n-\t-\r\nHello\t启动\r\n");
        Boot();
    }

    /// Its children are named after their classes, and the labels read "-".
    void MakeForm(const std::string& members)
    {
        // The argument is spliced into the component's JSON, so it must hold valid members without
        // a trailing comma. RichText starts inactive.
        form = Make(R"({"name": "Form", "components": [{"type": "Localization", )" + members + R"(}], "children": [
            {"name": "Text", "rect": {}, "components": [{"type": "Text", "text": "-"}]},
            {"name": "TextExt", "rect": {}, "components": [{"type": "TextExt", "text": "-"}]},
            {"name": "RichText", "rect": {}, "active": false, "components": [{"type": "RichText", "text": "-"}]},
            {"name": "LinkImageText", "rect": {}, "components": [{"type": "LinkImageText", "text": "-"}]},
            {"name": "RawImage", "rect": {}, "components": [{"type": "RawImage"}]},
            {"name": "Image", "rect": {}, "components": [{"type": "Image"}]}]})");
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        // Passing true includes inactive children, so RichText is listed too and the result has
        // four entries in the order of the children.
        for (const Ref<Text>& label : form->GetComponentsInChildren<Text>(true))
            texts.push_back(label->GetText());
        return texts;
    }

    bool PictureBecomes(Vector2 size)
    {
        return StepUntil([&] { return form->Find("Image")->GetRect()->LocalRect().Size() == size; });
    }

    Ref<SceneObject> form;
};

} // namespace

TEST_F(LocalizingComponentTest, SetsTheClassesItKnowsAndFollowsTheLanguage)
{
    MakeForm(R"("objects": ["Text", "TextExt", "RichText", "LinkImageText", "RawImage", "Image"],
                "keys": ["Hello", "Hello", "Hello", "Hello", "Flag", "Flag"])");
    // Until the table arrives a label shows its key. LinkImageText is not a class that the
    // component sets, so it keeps "-" throughout.
    EXPECT_THAT(Texts(), ElementsAre("Hello", "Hello", "Hello", "-")) << "the table is still loading";
    ASSERT_TRUE(PictureBecomes({30, 20}));
    EXPECT_THAT(Texts(), ElementsAre("你好", "你好", "你好", "-"));

    // An inactive form must follow the language as well, or it would show old texts when it is
    // activated again.
    form->SetActive(false);
    LocalizationData::ChangeLanguage(SystemLanguage::English);
    ASSERT_TRUE(PictureBecomes({40, 10}));
    EXPECT_THAT(Texts(), ElementsAre("Hi", "Hi", "Hi", "-"));

    // Once destroyed, the component must no longer react, so the labels stay English although the
    // language goes back to Chinese.
    form->GetComponent<Localization>()->DestroyNow();
    LocalizationData::ChangeLanguage(SystemLanguage::ChineseSimplified);
    ASSERT_TRUE(StepUntil([] { return !LocalizationData::langData.empty(); }));
    EXPECT_THAT(Texts(), ElementsAre("Hi", "Hi", "Hi", "-"));
}

TEST_F(LocalizingComponentTest, ReportsFaultyListsAndGoesOnPastAMissingElement)
{
    // Two objects against one key: the component reports the mismatch and sets no label, not even
    // the first.
    MakeForm(R"("objects": ["Text", "TextExt"], "keys": ["Hello"])");
    EXPECT_THAT(Texts(), testing::Each("-"));

    // The null entry is reported and skipped without shifting the pairs: Text takes the second
    // key, TextExt the empty one and RichText "Unknown", which has no entry and is shown as it is.
    MakeForm(R"("isResourceTemplate": true, "objects": [null, "Text", "TextExt", "RichText"],
                "keys": ["Hello", "Hello", "", "Unknown"])");
    EXPECT_THAT(Texts(), ElementsAre("启动", "", "Unknown", "-"));
    EXPECT_THAT(log.Errors(), ElementsAre("E objects.Count != keys.Count---Form", "E localization[i]==null,Form"));
}
