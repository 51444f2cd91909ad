/*
 * Builds a list that reuses its item objects inside a scroll view, and checks which items it
 * shows, where they lie and when it renders them. The render callback records the index and data
 * version that each object was last given. Shown() compares this record with the object's name and
 * the current version, so a reused object with old content fails wherever a test looks at the
 * items. The last test drives the list at random and checks it against positions worked out
 * separately.
 */
#include "engine/base/Format.h"
#include "engine/ui/ScrollView.h"
#include "shell/ui/ScrollList.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using namespace Engine;
using testing::ElementsAre;
using Zulmar::UI::ScrollList;

namespace
{

/// A view of 400 by 600 at the screen's bottom left.
class Lists : public Testing::UiTest
{
protected:
    /// `settings` are further members of the list. Its template is the content's only child.
    void Build(const std::string& settings, const std::string& itemSize = "[100, 100]")
    {
        // A test may build several lists in turn, and the canvas should hold one at a time.
        if (list)
            list->Owner().DestroyNow();
        list =
            Make(
                R"({"name": "List", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [400, 600]},
                        "components": [{"type": "Image"}, {"type": "ScrollView", "content": "Content"},
                                       {"type": "ScrollList", "item": "Content/Item", )" +
                    settings + R"(}],
                        "children": [{"name": "Content", "rect": {}, "children": [{"name": "Item", "rect": {"size": )" +
                    itemSize + "}}]}]}",
                canvas)
                ->GetComponent<ScrollList>();
        content = list->Owner().Find("Content");
        // Set before the first frame, because the list renders its first items then and Shown()
        // needs a record of each.
        list->onItemRender = [this](int index, Ref<Transform> item)
        {
            EXPECT_LT(index, list->ChildCount());
            held[&item->Owner()] = {index, dataVersion};
            rendered.push_back(index);
            // Comes last, after the record is complete, because a test may use it to change or
            // even destroy the list.
            afterRender(index);
        };
        Step();
        rendered.clear();
    }

    void ScrollTo(Vector2 position)
    {
        list->SetCutContentPosition(position);
        Step();
    }

    /// The active items by the index they were last rendered with; each must hold the current data.
    std::map<int, Ref<SceneObject>> Shown()
    {
        std::map<int, Ref<SceneObject>> shown;
        for (const auto& child : content->Children())
            if (child->ActiveSelf())
            {
                // An item that is shown without ever having been rendered has no record, and at()
                // throws.
                const auto [index, version] = held.at(child.get());
                EXPECT_EQ(version, dataVersion) << "item " << index;
                EXPECT_EQ(child->name, std::to_string(index));
                EXPECT_TRUE(shown.emplace(index, child.get()).second) << "item " << index << " is shown twice";
            }
        return shown;
    }

    // Needs at least one shown item, and tells nothing about gaps between the two ends.
    std::pair<int, int> ShownRange() { return {Shown().begin()->first, Shown().rbegin()->first}; }
    Vector2 PlaceOf(int index) { return Shown().at(index)->GetRect()->AnchoredPosition(); }

    Ref<ScrollList> list;
    Ref<SceneObject> content;
    int dataVersion = 0;
    std::unordered_map<Ref<SceneObject>, std::pair<int, int>> held;
    std::vector<int> rendered;
    Delegate<void(int)> afterRender;
};

} // namespace

TEST_F(Lists, AGridSpreadsItsColumnsAndReusesTheLinesThatLeave)
{
    Build(R"("maxPerLine": 3, "columuSpace": 10, "rowSpace": 10, "childCount": 50)");
    // Three columns of 100 leave 100 of the width free, and a quarter of that replaces the given
    // space of 10. Column 2 thus starts at 2 * 125 = 250. Fifty items fill 17 lines: 17 * 100 + 16
    // * 10 = 1860.
    EXPECT_EQ(list->columuSpace, 25);
    EXPECT_EQ(list->ContentSize(), Vector2(400, 1860));
    EXPECT_EQ(PlaceOf(5), Vector2(250, -110));

    std::vector<Vector2> reports;
    list->onValueChangeCallback = [&](Vector2 position) { reports.push_back(position); };
    ScrollTo({0, 63});
    EXPECT_THAT(rendered, testing::IsEmpty());
    ASSERT_EQ(reports.size(), 1u);
    // 63 is 0.05 of the 1860 - 600 = 1260 that can be scrolled, counted down from 1 at the top.
    EXPECT_FLOAT_EQ(reports[0].y, 0.95f);

    ScrollTo({0, 345});
    EXPECT_EQ(ShownRange(), std::pair(9, 29));
    EXPECT_THAT(rendered, ElementsAre(21, 22, 23, 24, 25, 26, 27, 28, 29));

    pointer.Press({200, 100});
    pointer.MoveBy({0, 440}, 11);
    EXPECT_EQ(ShownRange(), std::pair(18, 38));
    // Seven lines of three, however far the list has been scrolled.
    EXPECT_EQ(content->Children().size(), 21u);
}

TEST_F(Lists, FitsAndAlignsItsItems)
{
    struct Case
    {
        const char* settings;
        const char* templateSize;
        Vector2 itemSize;
        Vector2 second; // Where item 1 lies.
        Vector2 contentSize;
    };
    // Items too wide for their share shrink. Three columns with four spaces of 10 leave 360, so
    // 240 by 100 becomes 120 by 50, while a single column narrows to 400 - 30 - 20 = 350 and keeps
    // its height. The third content is 5 + 200 + 7 + 20 = 232 high. In the fifth case item 1
    // starts 600 - 30 - 100 = 470 below the top. The last one centres 180 in 400, so item 1 lies
    // at 110 + 100 = 210.
    const Case cases[] = {
        {R"("maxPerLine": 3, "columuSpace": 10)", "[240, 100]", {120, 50}, {130, 0}, {400, 50}},
        {R"("maxPerLine": 0, "columuSpace": 10, "marginLeft": 30)", "[500, 80]", {350, 80}, {30, -80}, {400, 160}},
        {R"("horizontalAlign": "Middle", "marginTop": 5, "marginBottom": 7, "AddContentY": 20)",
         "[100, 100]",
         {100, 100},
         {150, -105},
         {400, 232}},
        {R"("horizontalAlign": "Right", "marginRight": 20)", "[100, 100]", {100, 100}, {280, -100}, {400, 200}},
        {R"("arrangement": "Horizontal", "maxPerLine": 2, "rowSpace": 10, "verticalAlign": "Bottom", "marginBottom": 30)",
         "[200, 100]",
         {200, 100},
         {0, -470},
         {200, 600}},
        {R"("arrangement": "Horizontal", "verticalAlign": "Middle", "mHorizontalCenter": true, "columuSpace": 20)",
         "[80, 100]",
         {80, 100},
         {210, -250},
         {180, 600}}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.settings);
        Build(std::string(each.settings) + R"(, "childCount": 2)", each.templateSize);
        EXPECT_EQ(list->ItemSize(), each.itemSize);
        EXPECT_EQ(Shown().at(1)->GetRect()->LocalRect().Size(), each.itemSize);
        EXPECT_EQ(PlaceOf(1), each.second);
        EXPECT_EQ(list->ContentSize(), each.contentSize);
    }
}

TEST_F(Lists, CountChangesKeepThePositionInsideTheContent)
{
    Build(R"("childCount": 50)");
    // Fifty items of 100 in a view of 600 leave 4400 to scroll.
    list->BackBottom();
    EXPECT_EQ(list->GetCutContentPosition().y, 4400);
    EXPECT_EQ(ShownRange(), std::pair(44, 49));

    // None of these calls may move the list: two indices are out of range, the view port is the
    // present one, and an added item only makes the content longer.
    list->AddChild(-1);
    list->RemoveChild(50);
    list->SetViewPort({400, 600});
    list->AddChild(0);
    EXPECT_EQ(list->GetCutContentPosition().y, 4400);
    list->SetChildCount(21);
    // Twenty items are left, so the position is pulled back to 2000 - 600 = 1400.
    list->RemoveChild(0);
    EXPECT_EQ(list->GetCutContentPosition().y, 1400);

    // Content that fits in the view is not moved by the list: the scroll view springs it back.
    list->SetChildCount(3);
    EXPECT_EQ(list->GetCutContentPosition().y, 1400);
    StepSeconds(2);
    EXPECT_NEAR(list->GetCutContentPosition().y, 0, 0.01f);
    EXPECT_EQ(ShownRange(), std::pair(0, 2));
    rendered.clear();
    list->BackBottom();
    EXPECT_THAT(rendered, testing::IsEmpty());
    list->SetChildCount(-4);
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(Lists, AnItemThatReturnsWithItsIndexIsRenderedAgainOnlyWithForceRender)
{
    Build(R"("childCount": 7)");
    // Item 0 is scrolled out during `whileHidden`. What that renders, and then what scrolling back renders.
    const auto renders = [this](const Action& whileHidden)
    {
        // Seven items of 100 in a view of 600: at 100, just item 0 is out. No other item needs its
        // object, so it can return as it was.
        ScrollTo({0, 100});
        rendered.clear();
        whileHidden();
        std::vector<int> during = std::exchange(rendered, {});
        ScrollTo({0, 0});
        return std::pair(during, rendered);
    };
    using testing::IsEmpty;
    using testing::Pair;
    const auto inView = ElementsAre(1, 2, 3, 4, 5, 6);
    EXPECT_THAT(renders({}), Pair(IsEmpty(), IsEmpty()));
    // A refresh reaches the items in view only. Item 0 comes back with what it was given earlier,
    // so data that changes while items are hidden calls for ForceRender.
    EXPECT_THAT(renders([this] { list->RefreshViewItem(); }), Pair(inView, IsEmpty()));
    EXPECT_THAT(renders([this] { list->SetChildCount(7); }), Pair(inView, IsEmpty()));
    list->ForceRender = true;
    EXPECT_THAT(renders({}), Pair(IsEmpty(), ElementsAre(0)));
}

TEST_F(Lists, TheRenderCallbackMayChangeTheList)
{
    Build(R"("childCount": 50)");
    const auto refreshWith = [this](const Delegate<void(int)>& callback)
    {
        afterRender = callback;
        // With a new version, Shown() fails for any item that still has its old data after the
        // refresh.
        ++dataVersion;
        list->RefreshViewItem();
    };

    // Even when the count stays the same, this enters the list again in the middle of its own
    // refresh.
    refreshWith([this](int index) { list->SetChildCount(index == 1 ? 2 : list->ChildCount()); });
    EXPECT_EQ(ShownRange(), std::pair(0, 1));

    // Loads one more whenever the last one shows.
    refreshWith([this](int index) { list->AddChild(index + 1 == list->ChildCount() ? index : -1); });
    // Each last item adds another until item 6 adds the eighth. Six lines and a spare one are all
    // the list holds, so item 7 is not rendered and the chain ends.
    EXPECT_EQ(ShownRange(), std::pair(0, 6));
    EXPECT_EQ(list->ChildCount(), 8);

    refreshWith([this](int) { list->SetViewPort({400, 200}); });
    // Two lines fill the new height of 200, and the third is the spare one.
    EXPECT_EQ(ShownRange(), std::pair(0, 2));

    // The refresh is still running when its list is destroyed, and has to end without using it.
    refreshWith([this](int) { list->Owner().DestroyNow(); });
    EXPECT_FALSE(content);
}

TEST_F(Lists, SenselessSettingsDoNoHarm)
{
    // Dividing the view by sizes like these can give an infinite or negative number of lines, or
    // one beyond the range of an int. The number of children has to stay the upper bound for the
    // objects made.
    for (const char* const size : {"[0, 0]", "[-50, -50]", "[100, 1e-30]"})
        for (const char* const settings :
             {R"("maxPerLine": -3)", R"("rowSpace": -100)", R"("marginLeft": 900, "maxPerLine": 2)",
              R"("maxPerLine": 2147483647, "arrangement": "Horizontal")"})
        {
            Build(std::string(settings) + R"(, "childCount": 9)", size);
            ScrollTo({-1e6f, 1e6f});
            list->BackBottom();
            list->SetMaxPerLine(0);
            // One infinite or undefined part makes the whole sum so, which lets a single check
            // cover all three.
            EXPECT_TRUE(std::isfinite(list->ContentSize().x + list->ContentSize().y + list->ItemSize().y));
            EXPECT_LE(content->Children().size(), 9u);
        }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // This list has no content to scroll. It has to report that and survive the calls that follow.
    const Ref<ScrollList> bare = Add<ScrollList>("Bag");
    Step();
    bare->SetChildCount(5);
    bare->BackBottom();
    EXPECT_TRUE(log.Has("ScrollView Bag Has No Content, Please Check And Retry."));
}

TEST_F(Lists, UnderRandomUseEveryIndexInViewShowsItsData)
{
    // The fixed seed and the plain remainder give the same numbers with every standard library, so
    // a failure can be repeated. Both 0 and `most` can come up.
    std::mt19937 random(7);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    for (int round = 0; round < 12; ++round)
    {
        const bool vertical = round % 2 == 0;
        const int perLine = 1 + upTo(2);
        const int margin = upTo(250);
        Build(Format(R"("arrangement": "{0}", "maxPerLine": {1}, "rowSpace": {2}, "{3}": {4}, "childCount": 30)",
                     vertical ? "Vertical" : "Horizontal", perLine, upTo(20), vertical ? "marginTop" : "marginLeft",
                     margin),
              "[40, 130]");
        list->ForceRender = true; // Each new count brings new data, also for the items scrolled out.
        // Read from the list and not from the template, as the list may shrink its items and set
        // its own column space.
        const float length = vertical ? list->ItemSize().y : list->ItemSize().x;
        const float pitch = length + (vertical ? list->rowSpace : list->columuSpace);
        // Scrolling on raises the content in a vertical list but moves it to the left in a
        // horizontal one. This sign makes `scrolled` and `from` both count forwards from the
        // content's start.
        const Vector2 along = vertical ? Vector2(0, 1) : Vector2(-1, 0);

        for (int step = 0; step < 80; ++step)
        {
            // Action 0 tends to give content shorter than the view, and action 1 long lists.
            // Actions 3 to 9 scroll by -300 to 300 without regard to the ends, so positions beyond
            // them occur too.
            if (const int action = upTo(9); action < 2)
            {
                ++dataVersion;
                list->SetChildCount(upTo(action == 0 ? 12 : 200));
            }
            else if (action == 2)
                list->BackBottom();
            else
                list->SetCutContentPosition(list->GetCutContentPosition() + along * (upTo(600) - 300.0f));
            Step();

            const std::map<int, Ref<SceneObject>> shown = Shown();
            const float scrolled = glm::dot(list->GetCutContentPosition(), along);
            for (int index = 0; index < list->ChildCount(); ++index)
            {
                const int line = index / perLine;
                const float from = margin + line * pitch;
                // Items that merely touch the edge of the view may be shown or not.
                if (from + length <= scrolled + 0.01f || from >= scrolled + (vertical ? 600 : 400) - 0.01f)
                    continue;
                ASSERT_TRUE(shown.contains(index)) << "round " << round << ", step " << step << ", item " << index;
                ASSERT_NEAR(-glm::dot(shown.at(index)->GetRect()->AnchoredPosition(), along), from, 0.01f);
            }
        }
    }
}
