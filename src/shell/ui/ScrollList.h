#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine
{
class ScrollView;
}

namespace Zulmar::UI
{

/// A list or grid of any length in the scroll view on its object, shown with just enough item objects to fill the
/// view and one line more. Those that leave the view are used again for the indices that enter it.
///
///     list->onItemRender = [this](int index, Ref<Transform> item) { Fill(item, m_heroes[index]); };
///     list->SetChildCount(m_heroes.size());
///
/// The list builds itself on its first frame. It owns the content's children, whose names are their indices, and
/// each rebuild removes all other listeners from the scroll view: listen to onValueChangeCallback instead. An item
/// that was scrolled out and returns to the index it showed keeps its content, also after a refresh or a new count:
/// set ForceRender where the data behind an index changes.
class ScrollList : public Engine::SceneComponent
{
public:
    using OnItemRender = Engine::Delegate<void(int index, Engine::Ref<Engine::Transform> item)>;
    using OnInitScrollList = Engine::Action;

    enum class Arrangement
    {
        Horizontal,
        Vertical
    };

    enum class HorizontalAlign
    {
        Left,
        Middle,
        Right
    };

    enum class VerticalAlign
    {
        Top,
        Middle,
        Bottom
    };

    /// Takes `child` as the template, fits it to the view's width and rebuilds. An empty one is ignored.
    void SetItem(Engine::Ref<Engine::SceneObject> child);
    Engine::Ref<Engine::SceneObject> Child() const { return Item; }
    void SetChild(Engine::Ref<Engine::SceneObject> child) { SetItem(child); }

    int MaxPerLine() const { return maxPerLine; }

    /// Rebuilds, without fitting the template again.
    void SetMaxPerLine(int max);

    /// The size that all layout goes by. The first frame takes it from the scroll view; a new one rebuilds.
    Engine::Vector2 ViewPort() const { return viewPort; }
    void SetViewPort(Engine::Vector2 port);

    /// Lays the list out afresh and returns to its start.
    void ReBuild();

    int ChildCount() const { return childCount; }

    /// Keeps the position as far as content taller than the view reaches, and renders every shown item, whatever
    /// `forceRender` says.
    void SetChildCount(int value, bool forceRender = false);

    /// These change the count by one unless the index is invalid. The data behind the indices is the caller's.
    void AddChild(int index);
    void RemoveChild(int index);

    /// Renders every item in view again; those scrolled out are left as they are.
    void RefreshViewItem();

    void BackTop();
    void BackBottom();

    /// The content's anchored position. The items follow in the frame's late step.
    Engine::Vector2 GetCutContentPosition() const;
    void SetCutContentPosition(Engine::Vector2 pos);

    Engine::Vector2 ContentSize() const;
    Engine::Vector2 ItemSize() const { return mItemSize; }

    /// The first line that reaches into the view.
    int GetCurLineIndex() const;

    /// Always empty. An item object is known only inside onItemRender.
    Engine::Ref<Engine::Transform> GetShownItemByIndex(int /*index*/) const { return nullptr; }

    void SetArrangement(int value) { arrangement = static_cast<Arrangement>(value); }
    void SetHorizontal(int value) { horizontalAlign = static_cast<HorizontalAlign>(value); }
    void SetVerticle(int value) { verticalAlign = static_cast<VerticalAlign>(value); }

    void DeclareFields(Engine::Fields& fields) override;

    /// Fills an item with the data of an index. It may change the list; what that asks to be rendered is rendered
    /// after it returns.
    OnItemRender onItemRender;

    /// At the end of the first frame's set-up.
    OnInitScrollList onInitScrollList;

    /// After each move, with the scroll view's normalized position.
    Engine::Delegate<void(Engine::Vector2)> onValueChangeCallback;

    /// Whether an item that was scrolled out and returns with the same index is rendered again.
    bool ForceRender = false;

    // The layout. A change takes effect with the next rebuild.
    Engine::Ref<Engine::SceneObject> Item; ///< The template. Unlike SetItem, assigning it fits nothing.
    Arrangement arrangement = Arrangement::Vertical;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left; ///< Of a vertical list's rows.
    VerticalAlign verticalAlign = VerticalAlign::Top;        ///< Of a horizontal list's columns.
    bool HorizontalCenter = false; ///< Centres a short horizontal list whose columns are in the middle.
    float rowSpace = 0;
    float columuSpace = 0; ///< SetItem widens it to spread a line of several items over the view.
    float marginTop = 0;
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    int AddContentY = 0; ///< Added to the content's height.

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    static constexpr int NoIndex = -1;

    struct PooledItem
    {
        Engine::Ref<Engine::SceneObject> object;
        int index = NoIndex; // What it shows, or showed before it was hidden.
        bool shown = false;
        bool moved = false;
        bool renderDue = false;
    };

    void OnFrame() override;
    void OnValueChanged(Engine::Vector2 position);

    bool IsVertical() const { return arrangement == Arrangement::Vertical; }
    int PerLine() const { return std::max(maxPerLine, 1); }
    int LineCount() const;
    int LinesInView() const;
    Engine::Vector2 GridSize(int columns, int rows) const;
    Engine::Vector2 StartPosition() const;
    Engine::Vector2 PositionOf(int index) const;
    void FitItemSize(Engine::Vector2 size);
    void ResizeContent();

    void ResetChildren();
    void CreateItem();
    void UpdateRectItem(int curLineIndex, bool forceRender);
    void AssignItems(int start, int end, bool forceRender);
    void ShowAssignedItems();
    void RenderDueItems();

    Engine::Ref<Engine::ScrollView> mScrollView;
    Engine::Ref<Engine::UiRect> mContent;
    Engine::Vector2 viewPort;
    Engine::Vector2 mItemSize;
    Engine::Vector2 mStartPos;
    int maxPerLine = 1;
    int childCount = 0;
    int mTotalCount = 0; // The lines kept; 0 until the first rebuild.
    int mScrollLineIndex = 0;

    std::vector<PooledItem> mItems;
    std::vector<int> mContains; // For each index in range, in order: its place in mItems, or NoIndex.
    bool m_renderDue = false;
    bool m_rendering = false;
};

constexpr std::string_view EnumNames(ScrollList::Arrangement)
{
    return "Horizontal Vertical";
}

constexpr std::string_view EnumNames(ScrollList::HorizontalAlign)
{
    return "Left Middle Right";
}

constexpr std::string_view EnumNames(ScrollList::VerticalAlign)
{
    return "Top Middle Bottom";
}

} // namespace Zulmar::UI
