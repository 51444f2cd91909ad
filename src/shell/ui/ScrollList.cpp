/*
 * Shows a long list with only as many objects as fill the view, and moves them to new indexes as
 * it scrolls. ReBuild works out the layout, fills the pool through SetChildCount and starts
 * listening to the scroll view. Each refresh then goes through UpdateRectItem, which assigns
 * indexes to pooled objects, shows them and has the due ones rendered. `mItems` is the pool, and
 * `mContains` tells for each index in range which place of the pool has it. Callbacks may call
 * back into the list, so the last steps expect both to change under them.
 */
#include "shell/ui/ScrollList.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Fields.h"
#include "engine/ui/ScrollView.h"

#include <climits>
#include <cmath>

using namespace Engine;

namespace Zulmar::UI
{
namespace
{

void PinToTopLeft(UiRect& rect)
{
    // With anchors and pivot in the top left corner, positions count from there: x grows to the
    // right, and y is negative further down. PositionOf and GetCurLineIndex rely on this.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
}

} // namespace

ENGINE_REGISTER_TYPE(ScrollList);

void ScrollList::SetItem(Ref<SceneObject> child)
{
    if (!child)
        return;
    Item = child;
    UiRect& rect = *child->GetOrAddComponent<UiRect>();
    PinToTopLeft(rect);
    rect.SetAnchoredPosition({});
    // Comes before ReBuild, which takes the number of lines and every position from the fitted
    // size and spacing.
    FitItemSize(rect.LocalRect().Size());
    ReBuild();
}

void ScrollList::SetMaxPerLine(int max)
{
    maxPerLine = max;
    ReBuild();
}

void ScrollList::SetViewPort(Vector2 port)
{
    // Ports less than 0.00001 apart count as equal. This spares a rebuild, which would also throw
    // the list back to its top.
    if (glm::dot(port - viewPort, port - viewPort) < 1e-10f)
        return;
    viewPort = port;
    ReBuild();
}

void ScrollList::ReBuild()
{
    if (!mScrollView || !mContent || !Item)
        return;
    // The order matters: the old pool goes first, and the start position and the line count must
    // be known before SetChildCount makes and places items.
    ResetChildren();
    mStartPos = StartPosition();
    // One line more than fits, because a view between two lines shows parts of both. A view of 250
    // with items of 100 needs 3 lines, so 4 are kept.
    mTotalCount = LinesInView() + 1;
    SetChildCount(childCount);
    BackTop();
    if (!mScrollView) // A render callback has destroyed it.
        return;
    // Drops all listeners of the scroll view, also those of others, so that a rebuild does not add
    // its own twice. Code that wants to follow the scrolling should use `onValueChangeCallback`.
    mScrollView->onValueChanged.Clear();
    mScrollView->onValueChanged.Add({this, &ScrollList::OnValueChanged});
}

void ScrollList::SetChildCount(int value, bool /*forceRender*/)
{
    childCount = std::max(value, 0);
    if (mTotalCount == 0 || !mContent)
        return;
    // Emptied before the pool is, because removing destroyed objects shifts the places that it
    // holds.
    mContains.clear();
    std::erase_if(mItems, [](const PooledItem& each) { return !each.object; });
    // The pool grows to the lines kept times the items in each, or to the child count if that is
    // less: 100 children with 4 lines of 3 need 12 objects. The product is taken in 64 bits so
    // that it cannot overflow. When the count falls, the surplus objects stay in the pool, hidden.
    while (Item && std::ssize(mItems) < std::min<std::int64_t>(childCount, std::int64_t{mTotalCount} * PerLine()))
        CreateItem();
    // May pull the scroll position back, so it has to come before the refresh, which reads the
    // current line from it.
    ResizeContent();
    RefreshViewItem();
}

void ScrollList::AddChild(int index)
{
    // The index is only checked. The count grows by one and the whole range is marked for
    // rendering, so the caller's data should already hold the new entry.
    if (index >= 0 && childCount < INT_MAX)
        SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index)
{
    if (index >= 0 && index < childCount)
        SetChildCount(childCount - 1);
}

void ScrollList::RefreshViewItem()
{
    UpdateRectItem(GetCurLineIndex(), true);
}

void ScrollList::BackTop()
{
    SetCutContentPosition({});
    UpdateRectItem(0, true);
}

void ScrollList::BackBottom()
{
    if (!mScrollView)
        return;
    const int axis = IsVertical() ? 1 : 0;
    mScrollView->SetNormalizedPosition({ContentSize()[axis] > viewPort[axis] ? 1 : 0, 0});
    UpdateRectItem(LineCount() - std::max(mTotalCount - 1, 0), true);
}

Vector2 ScrollList::GetCutContentPosition() const
{
    return mContent ? mContent->AnchoredPosition() : Vector2();
}

void ScrollList::SetCutContentPosition(Vector2 pos)
{
    if (mContent)
        mContent->SetAnchoredPosition(pos);
}

Vector2 ScrollList::ContentSize() const
{
    return mContent ? mContent->LocalRect().Size() : Vector2();
}

// Measured from the first item, so that the lines begin after the top or left margin, as the items do.
int ScrollList::GetCurLineIndex() const
{
    const Vector2 firstItem = GetCutContentPosition() + mStartPos;
    const float passed = IsVertical() ? firstItem.y : -firstItem.x;
    const float pitch = IsVertical() ? mItemSize.y + rowSpace : mItemSize.x + columuSpace;
    return passed > 0 && pitch > 0 ? TruncateToInt(passed / pitch) : 0;
}

void ScrollList::DeclareFields(Fields& fields)
{
    fields.Add("item", Item).Add("childCount", childCount).Add("maxPerLine", maxPerLine);
    fields.Add("viewPort", viewPort).Add("arrangement", arrangement).Add("AddContentY", AddContentY);
    fields.Add("horizontalAlign", horizontalAlign).Add("verticalAlign", verticalAlign);
    fields.Add("rowSpace", rowSpace).Add("columuSpace", columuSpace);
    fields.Add("marginTop", marginTop).Add("marginBottom", marginBottom);
    fields.Add("marginLeft", marginLeft).Add("marginRight", marginRight);
    fields.Add("mForceRender", ForceRender).Add("mHorizontalCenter", HorizontalCenter);
}

void ScrollList::OnWake()
{
    childCount = std::max(childCount, 0);
    mScrollView = Owner().GetOrAddComponent<ScrollView>();
    mContent = mScrollView->content;
    if (mContent)
        PinToTopLeft(*mContent);
}

void ScrollList::OnFirstFrame()
{
    maxPerLine = PerLine();
    if (!mContent)
    {
        Log::Info(Format("ScrollView {0} Has No Content, Please Check And Retry.", Owner().name));
        return;
    }
    // The measured size replaces the declared one, unless the view has no width yet. It must be
    // known before SetItem, which fits the item to it.
    if (const Vector2 size = mScrollView->ViewRect().LocalRect().Size(); size.x != 0)
        viewPort = size;
    SetItem(Item);
    onInitScrollList();
}

void ScrollList::OnFrame()
{
    RenderDueItems();
}

void ScrollList::OnValueChanged(Vector2 position)
{
    // Small movements inside a line need no new assignment. When the line does change, items that
    // stay in range are not forced to render again.
    if (const int line = GetCurLineIndex(); line != mScrollLineIndex)
        UpdateRectItem(line, false);
    onValueChangeCallback(position);
}

int ScrollList::LineCount() const
{
    // Rounds up without adding to the count first, which could overflow: 10 children at 3 to a
    // line give 9 / 3 + 1 = 4.
    return childCount == 0 ? 0 : (childCount - 1) / PerLine() + 1;
}

int ScrollList::LinesInView() const
{
    const int axis = IsVertical() ? 1 : 0;
    if (mItemSize[axis] <= 0)
        return 0;
    // The upper limit leaves room for the line that ReBuild adds.
    return std::clamp(TruncateToInt(std::ceil(viewPort[axis] / mItemSize[axis])), 0, INT_MAX - 1);
}

Vector2 ScrollList::GridSize(int columns, int rows) const
{
    const Vector2 count(columns, rows);
    // There is one gap fewer than there are items: 3 columns of 100 with a space of 10 take 320.
    return mItemSize * count + Vector2(columuSpace, rowSpace) * (count - 1.0f);
}

Vector2 ScrollList::StartPosition() const
{
    // The item count per line stands in for both axes, because only the axis across the scrolling
    // is used. Three columns of 320 in a view of 400 leave 80, so a centred list starts at 40.
    const Vector2 spare = viewPort - GridSize(PerLine(), PerLine());
    if (IsVertical() && horizontalAlign == HorizontalAlign::Middle)
        return {spare.x / 2, -marginTop};
    if (IsVertical() && horizontalAlign == HorizontalAlign::Right)
        return {spare.x - marginRight, -marginTop};
    if (!IsVertical() && verticalAlign == VerticalAlign::Bottom)
        return {marginLeft, marginBottom - spare.y};
    if (!IsVertical() && verticalAlign == VerticalAlign::Middle)
    {
        // Too few children to fill the view are centred along the scrolling as well: 3 items that
        // take 320 in a view of 500 start at 90.
        const bool centred = HorizontalCenter && childCount < LinesInView();
        return {centred ? (viewPort.x - GridSize(childCount, 1).x) / 2 : marginLeft, -spare.y / 2};
    }
    return {marginLeft, -marginTop};
}

Vector2 ScrollList::PositionOf(int index) const
{
    const int line = index / PerLine();
    const int place = index % PerLine();
    const Vector2 cell = IsVertical() ? Vector2(place, -line) : Vector2(line, -place);
    return mStartPos + (cell * mItemSize + cell * Vector2(columuSpace, rowSpace));
}

// By the width alone, also in a horizontal list.
void ScrollList::FitItemSize(Vector2 size)
{
    const auto per = static_cast<float>(PerLine());
    // Counts a gap on either side of each item, the outer ones too. A view of 400 with 3 to a
    // line, a space of 10 and no margins leaves 120 for each: an item of 150 by 100 shrinks to 120
    // by 80, while one 100 wide keeps its size and the space widens to 25. With one to a line, the
    // height and the space stay.
    const float available = std::max((viewPort.x - columuSpace * (per + 1) - marginLeft - marginRight) / per, 0.0f);
    mItemSize = size;
    if (size.x > available)
        mItemSize = {available, per > 1 ? available / size.x * size.y : size.y};
    else if (size.x < available && per > 1)
        columuSpace = (viewPort.x - size.x * per - marginLeft - marginRight) / (per + 1);
}

void ScrollList::ResizeContent()
{
    if (!mContent)
        return;
    const Vector2 lines = GridSize(LineCount(), LineCount());
    Vector2 size = IsVertical() ? Vector2(viewPort.x, marginTop + marginBottom + (childCount > 0 ? lines.y : 0))
                                : Vector2(marginLeft + marginRight + lines.x, viewPort.y);
    size.y += static_cast<float>(AddContentY);
    mContent->SetSizeDelta(size);

    // Content that fits in the view is left where it is, for the scroll view to bring back.
    const int axis = IsVertical() ? 1 : 0;
    const float hidden = size[axis] - viewPort[axis];
    if (hidden <= 0)
        return;
    Vector2 at = mContent->AnchoredPosition();
    // Keeps a shortened list from showing emptiness past its end. If the content shrinks to 500 in
    // a view of 300, a position of 600 becomes 200. A horizontal list scrolls to negative x, so
    // its limit is the lower one.
    at[axis] = IsVertical() ? std::min(at.y, hidden) : std::max(at.x, -hidden);
    mContent->SetAnchoredPosition(at);
}

void ScrollList::ResetChildren()
{
    // The objects are only forgotten and hidden, not destroyed, so CreateItem can take them up
    // again.
    mItems.clear();
    mContains.clear();
    for (int i = 0; mContent && mContent->Owner().Child(i); ++i)
        mContent->Owner().Child(i)->SetActive(false);
}

// A child that the content already has is used first, even when that is the template itself.
void ScrollList::CreateItem()
{
    const auto place = static_cast<int>(mItems.size());
    Ref<SceneObject> object = mContent->Owner().Child(place);
    // The child may be in the pool already, because places shift when destroyed objects are
    // removed. Using it again would give one object two indexes, so a copy is made.
    if (!object || std::ranges::count(mItems, object, &PooledItem::object) != 0)
    {
        object = Item->Clone(&mContent->Owner());
        object->GetTransform().SetLocalScale(Vector3(1));
    }
    object->name = std::to_string(place);
    UiRect& rect = *object->GetOrAddComponent<UiRect>();
    PinToTopLeft(rect);
    rect.SetSizeDelta(mItemSize);
    rect.SetAnchoredPosition(PositionOf(place));
    mItems.push_back({object});
}

// Three steps, because the last two run other people's code, which may start another pass at any point.
void ScrollList::UpdateRectItem(int curLineIndex, bool forceRender)
{
    if (curLineIndex < 0)
        return;
    const auto firstOf = [this](std::int64_t line)
    { return static_cast<int>(std::min<std::int64_t>(line * PerLine(), childCount)); };
    // Set before any callback runs, so that scrolling during one is compared with the line now
    // being shown.
    mScrollLineIndex = curLineIndex;
    AssignItems(firstOf(curLineIndex), firstOf(std::int64_t{curLineIndex} + mTotalCount), forceRender);
    ShowAssignedItems();
    RenderDueItems();
}

void ScrollList::AssignItems(int start, int end, bool forceRender)
{
    // First, objects whose index is still in range keep it; then the free ones take the indexes
    // that are left. When 4 objects showing 0 to 3 move on by one, those for 1 to 3 stay and the
    // one for 0 takes 4.
    mContains.assign(end - start, NoIndex);
    for (int place = 0; place < std::ssize(mItems); ++place)
    {
        PooledItem& each = mItems[place];
        each.shown = each.object && each.index >= start && each.index < end;
        if (!each.shown)
            continue;
        mContains[each.index - start] = place;
        // Adds to the mark and does not clear it, so a render that is still due from an earlier
        // pass is kept.
        each.renderDue |= forceRender || (ForceRender && !each.object->ActiveSelf());
    }

    const auto isFree = [](const PooledItem& each) { return each.object && !each.shown; };
    auto next = mItems.begin();
    for (int index = start; index < end; ++index)
    {
        if (mContains[index - start] != NoIndex)
            continue;
        // The search goes on from the last object found, since those before it are taken or
        // unusable. If the pool runs out, the remaining indexes stay at NoIndex and are not
        // rendered.
        next = std::find_if(next, mItems.end(), isFree);
        if (next == mItems.end())
            break;
        *next = {.object = next->object, .index = index, .shown = true, .moved = true, .renderDue = true};
        mContains[index - start] = static_cast<int>(next - mItems.begin());
    }
    m_renderDue = true;
}

void ScrollList::ShowAssignedItems()
{
    for (std::size_t place = 0; place < mItems.size(); ++place)
    {
        // A copy, because activating objects can run code that changes the pool. The mark is
        // cleared in the pool before that code runs, so a move asked for by a nested pass is not
        // lost.
        const PooledItem each = mItems[place];
        mItems[place].moved = false;
        if (each.object && each.moved)
        {
            each.object->GetRect()->SetAnchoredPosition(PositionOf(each.index));
            each.object->name = std::to_string(each.index);
            each.object->SetActive(false); // Ends what it was doing for its old index, such as a press.
        }
        // Looks at the pool again instead of the copy, because the calls above may have shortened
        // it or assigned the object anew.
        if (place < mItems.size() && mItems[place].object)
            mItems[place].object->SetActive(mItems[place].shown);
    }
}

void ScrollList::RenderDueItems()
{
    // A nested call returns here and leaves `m_renderDue` set, so the loop that is already running
    // takes up the new work.
    if (!m_renderDue || std::exchange(m_rendering, true))
        return;
    const ScopeExit done([this] { m_rendering = false; });
    // A callback that asks for a refresh every time goes on in the next frame.
    constexpr int MostRounds = 3;
    // The flag is cleared before each round, so a request made during the round sets it again and
    // brings another. What is left after the last round waits for OnFrame.
    for (int round = 0; round < MostRounds && std::exchange(m_renderDue, false); ++round)
        for (std::size_t i = 0; i < mContains.size(); ++i)
        {
            PooledItem* const each = mContains[i] == NoIndex ? nullptr : &mItems[mContains[i]];
            // The mark is taken before the callback, and `each` is not used after it, because the
            // callback may rebuild the pool that it points into.
            if (each && each->object && std::exchange(each->renderDue, false))
                Guard([&] { onItemRender(each->index, &each->object->GetTransform()); });
        }
}

} // namespace Zulmar::UI
