// A scrolling frame of a recycling list with 100,000 items, against the same list with 100.

#include "Compare.h"
#include "engine/host/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiMask.h"
#include "shell/ui/ScrollList.h"
#include "support/TempFolder.h"

using namespace Engine;
using Zulmar::UI::ScrollList;

namespace
{

// A round is five full sweeps, since one sweep to and fro takes 2 * 60 frames. It therefore ends
// where the next one begins.
constexpr int Frames = 600;
constexpr int FramesEachWay = 60;
constexpr float UnitsAFrame = 30;

Ref<SceneObject> AddImage(std::string name, Ref<SceneObject> parent, Vector2 size)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<Image>()->GetRect().SetSize(size);
    return object;
}

Ref<ScrollList> BuildList()
{
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<SceneObject> view = AddImage("List", canvas, {900, 800});
    const Ref<SceneObject> content = AddImage("Content", view, {});
    view->AddComponent<UiMask>();
    view->AddComponent<ScrollView>()->content = content->GetRect();

    const Ref<ScrollList> list = view->AddComponent<ScrollList>();
    list->SetMaxPerLine(4);
    // The object that the list repeats. Its child must be called "Icon", because the render
    // callback looks it up by that name.
    list->Item = AddImage("Item", content, {200, 120});
    AddImage("Icon", list->Item, {80, 80});
    // The colour depends on the index, so an object reused for another item mostly has a change to
    // draw. Item 300 gets a red of 44 / 255.
    list->onItemRender = [](int index, Ref<Transform> item)
    { item->Owner().Find("Icon")->GetComponent<Image>()->SetColor({index % 256 / 255.0f, 0, 0, 1}); };
    return list;
}

} // namespace

int main()
{
    const Testing::TempFolder data;
    Application app({.dataFolder = data.Path()});
    const Ref<ScrollList> list = BuildList();
    // One frame before any timing, so that the new components have had their first step.
    app.Step(1.0f / 60);

    // To and fro over the same distance, in the middle of the list.
    const auto secondsAFrame = [&](int count)
    {
        list->SetChildCount(count);
        // Half of the distance that can be scrolled: content 10,000 high in a view of 800 gives
        // 4,600. If the lines have no gaps, 100 items make 25 lines of 120, or 3,000 units; the
        // middle is then 1,100, and the sweep of 900 either way stays inside the list.
        const float middle = (list->ContentSize().y - list->ViewPort().y) / 2;
        const auto scroll = [&]
        {
            for (int frame = 0; frame < Frames; ++frame)
            {
                // A triangle wave from 30 down to -30 and back: frame 0 gives 30, frame 60 gives
                // -30 and frame 120 gives 30 again. The position thus moves 30 units in each
                // frame, at most 900 from the middle.
                const int offset = std::abs(frame % (2 * FramesEachWay) - FramesEachWay) - FramesEachWay / 2;
                list->SetCutContentPosition({0, middle + offset * UnitsAFrame});
                app.Step(1.0f / 60);
            }
        };
        return Bench::Seconds(scroll) / Frames;
    };
    const auto itemObjects = [&](int count)
    {
        // Scrolls a whole round before counting, so that objects made during scrolling are counted
        // too. The time is not used.
        secondsAFrame(count);
        return list->Owner().Find("Content")->Children().size();
    };
    // Two separate calls, because the order in which arguments are evaluated is not fixed and both
    // counts change the same list. The short list goes first, so objects made for the long one
    // cannot swell its count.
    std::printf("  item objects: %zu for 100 items", itemObjects(100));
    std::printf(", %zu for 100,000\n", itemObjects(100'000));
    Bench::ReportRatio("list", Bench::Compare({"100,000 items", [&] { return secondsAFrame(100'000); }},
                                              {"100 items", [&] { return secondsAFrame(100); }}, 41));
}
