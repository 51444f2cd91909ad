/*
 * Fills a long grid and several shelves through one Render callback, and ties a slider to a scroll
 * view. Pointer events from a pad and from the list items end in the same status text, through the
 * delegates that Saying makes. Init attaches all of this once; afterwards the page only reacts.
 */
#include "../Page.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/ui/EventRelayListener.h"
#include "shell/ui/ScrollList.h"
#include "shell/ui/UIEventListener.h"

namespace Zulmar::Hotfix
{

using namespace Engine;
using UI::ScrollList;

/// A long grid, sideways lists inside a scrolling one, a view that only code moves, and both pointer listeners.
class ListsPage : public Page
{
    void Init() override
    {
        InitGrid();
        for (const Ref<ScrollList>& shelf : Find("Shelves")->GetComponentsInChildren<ScrollList>())
            shelf->onItemRender = {this, &ListsPage::Render};

        // The slider's value goes straight in as the horizontal position, so 0.5 shows the middle
        // of the view if the slider runs from 0 to 1.
        Find<Slider>("Slider")->onValueChanged.Add([locked = Find<ScrollView>("Locked")](float value)
                                                   { locked->SetNormalizedPosition({value, 0}); });
        const Ref<EventRelayListener> relay = EventRelayListener::GetListener(Find("Pad"));
        relay->onDown.Add(Saying("{0} is pressed"));
        relay->onDrag.Add(Saying("{0} is dragged"));
        relay->onUp.Add(Saying("{0} is released"));
    }

    void InitGrid()
    {
        const Ref<ScrollList> grid = Find<ScrollList>("Grid");
        grid->onItemRender = {this, &ListsPage::Render};
        OnClick("Top", {grid.Get(), &ScrollList::BackTop});
        OnClick("Bottom", {grid.Get(), &ScrollList::BackBottom});
        // Changes the count on the existing list, whose render callback stays in place.
        Find<Toggle>("Short")->onValueChanged.Add([grid](bool on) { grid->SetChildCount(on ? 6 : 100'000); });
    }

    void Render(int index, Ref<Transform> item)
    {
        const Color colors[] = {{0.25f, 0.4f, 0.7f}, {0.2f, 0.55f, 0.5f}, {0.6f, 0.35f, 0.55f}};
        // The colours repeat every three items: index 4 gives 4 % 3 = 1, the second colour.
        item->Owner().GetComponent<Image>()->SetColor(colors[index % 3]);
        item->Owner().GetComponentInChildren<Text>()->SetText(Format("No. {0}", index));

        const Ref<UIEventListener> listener = UIEventListener::Get(&item->Owner());
        // Assigned, not added: when Render runs again for the same item, the old handler is
        // replaced and one tap still gives one message.
        listener->onClick = Saying("No. {0} was tapped");
        listener->onLongPress = Saying("No. {0} was held");
    }

    UIEventListener::VoidDelegate Saying(const char* pattern) const
    {
        // Keeps the pattern's pointer, not a copy of its text, so callers must pass a string that
        // lasts, such as a literal. The object's name is read when the event comes.
        return [status = Find<Text>("Status"), pattern](Ref<SceneObject> go)
        { status->SetText(Format(pattern, go->name)); };
    }
};

const PageEntry<ListsPage> s_listsPage("ListsPage", "Lists");

} // namespace Zulmar::Hotfix
