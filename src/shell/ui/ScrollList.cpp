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
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
}

} // namespace

ENGINE_REGISTER_TYPE(ScrollList);

void ScrollList::SetItem(Ref<SceneObject> child)
{
    if (!child)
        return;
    item = child;
    UiRect& rect = *child->GetOrAddComponent<UiRect>();
    PinToTopLeft(rect);
    rect.SetAnchoredPosition({});
    FitItemSize(rect.LocalRect().Size());
    ReBuild();
}

void ScrollList::SetMaxPerLine(int max)
{
    m_maxPerLine = max;
    ReBuild();
}

void ScrollList::SetViewPort(Vector2 port)
{
    if (glm::dot(port - m_viewPort, port - m_viewPort) < 1e-10f)
        return;
    m_viewPort = port;
    ReBuild();
}

void ScrollList::ReBuild()
{
    if (!m_scrollView || !m_content || !item)
        return;
    ResetChildren();
    m_startPos = StartPosition();
    m_totalCount = LinesInView() + 1;
    m_scrollView->onValueChanged.Clear();
    m_scrollView->onValueChanged.Add({this, &ScrollList::OnValueChanged});
    SetChildCount(m_childCount);
    BackTop();
}

void ScrollList::SetChildCount(int value, bool /*forceRender*/)
{
    m_childCount = std::max(value, 0);
    if (m_totalCount == 0 || !m_content)
        return;
    m_shown.clear();
    std::erase_if(m_items, [](const PooledItem& each) { return !each.object; });
    while (item && std::ssize(m_items) < std::min<std::int64_t>(m_childCount, std::int64_t{m_totalCount} * PerLine()))
        CreateItem();
    ResizeContent();
    RefreshViewItem();
}

void ScrollList::AddChild(int index)
{
    if (index >= 0 && m_childCount < INT_MAX)
        SetChildCount(m_childCount + 1);
}

void ScrollList::RemoveChild(int index)
{
    if (index >= 0 && index < m_childCount)
        SetChildCount(m_childCount - 1);
}

void ScrollList::RefreshViewItem()
{
    // The data may have changed, so what a hidden item holds is out of date too.
    for (PooledItem& each : m_items)
        each.renderDue = true;
    UpdateRectItem(GetCurLineIndex(), true);
}

void ScrollList::BackTop()
{
    SetCutContentPosition({});
    UpdateRectItem(0, true);
}

void ScrollList::BackBottom()
{
    if (!m_scrollView)
        return;
    const int axis = IsVertical() ? 1 : 0;
    m_scrollView->SetNormalizedPosition({ContentSize()[axis] > m_viewPort[axis] ? 1 : 0, 0});
    UpdateRectItem(LineCount() - std::max(m_totalCount - 1, 0), true);
}

Vector2 ScrollList::GetCutContentPosition() const
{
    return m_content ? m_content->AnchoredPosition() : Vector2();
}

void ScrollList::SetCutContentPosition(Vector2 pos)
{
    if (m_content)
        m_content->SetAnchoredPosition(pos);
}

Vector2 ScrollList::ContentSize() const
{
    return m_content ? m_content->LocalRect().Size() : Vector2();
}

int ScrollList::GetCurLineIndex() const
{
    const Vector2 firstItem = GetCutContentPosition() + m_startPos;
    const float passed = IsVertical() ? firstItem.y : -firstItem.x;
    const float pitch = IsVertical() ? m_itemSize.y + rowSpace : m_itemSize.x + columuSpace;
    return passed > 0 && pitch > 0 ? TruncateToInt(passed / pitch) : 0;
}

void ScrollList::DeclareFields(Fields& fields)
{
    fields.Add("item", item).Add("childCount", m_childCount).Add("maxPerLine", m_maxPerLine);
    fields.Add("viewPort", m_viewPort).Add("arrangement", arrangement).Add("AddContentY", AddContentY);
    fields.Add("horizontalAlign", horizontalAlign).Add("verticalAlign", verticalAlign);
    fields.Add("rowSpace", rowSpace).Add("columuSpace", columuSpace);
    fields.Add("marginTop", marginTop).Add("marginBottom", marginBottom);
    fields.Add("marginLeft", marginLeft).Add("marginRight", marginRight);
    fields.Add("mForceRender", ForceRender).Add("mHorizontalCenter", HorizontalCenter);
}

void ScrollList::OnWake()
{
    m_childCount = std::max(m_childCount, 0);
    m_scrollView = Owner().GetOrAddComponent<ScrollView>();
    m_content = m_scrollView->content;
    if (m_content)
        PinToTopLeft(*m_content);
}

void ScrollList::OnFirstFrame()
{
    m_maxPerLine = PerLine();
    if (!m_content)
    {
        Log::Info(Format("ScrollView {0} Has No Content, Please Check And Retry.", Owner().name));
        return;
    }
    if (const Vector2 size = m_scrollView->ViewRect().LocalRect().Size(); size.x != 0)
        m_viewPort = size;
    SetItem(item);
    onInitScrollList();
}

void ScrollList::OnFrame()
{
    RenderDueItems();
}

void ScrollList::OnValueChanged(Vector2 position)
{
    if (const int line = GetCurLineIndex(); line != m_scrollLineIndex)
        UpdateRectItem(line, false);
    onValueChangeCallback(position);
}

int ScrollList::LineCount() const
{
    return m_childCount == 0 ? 0 : (m_childCount - 1) / PerLine() + 1;
}

int ScrollList::LinesInView() const
{
    const int axis = IsVertical() ? 1 : 0;
    if (m_itemSize[axis] <= 0)
        return 0;
    return std::clamp(TruncateToInt(std::ceil(m_viewPort[axis] / m_itemSize[axis])), 0, INT_MAX - 1);
}

Vector2 ScrollList::GridSize(int columns, int rows) const
{
    const Vector2 count(columns, rows);
    return m_itemSize * count + Vector2(columuSpace, rowSpace) * (count - 1.0f);
}

Vector2 ScrollList::StartPosition() const
{
    const Vector2 spare = m_viewPort - GridSize(PerLine(), PerLine());
    if (IsVertical() && horizontalAlign == HorizontalAlign::Middle)
        return {spare.x / 2, -marginTop};
    if (IsVertical() && horizontalAlign == HorizontalAlign::Right)
        return {spare.x - marginRight, -marginTop};
    if (!IsVertical() && verticalAlign == VerticalAlign::Bottom)
        return {marginLeft, marginBottom - spare.y};
    if (!IsVertical() && verticalAlign == VerticalAlign::Middle)
    {
        const bool centred = HorizontalCenter && m_childCount < LinesInView();
        return {centred ? (m_viewPort.x - GridSize(m_childCount, 1).x) / 2 : marginLeft, -spare.y / 2};
    }
    return {marginLeft, -marginTop};
}

Vector2 ScrollList::PositionOf(int index) const
{
    const int line = index / PerLine();
    const int place = index % PerLine();
    const Vector2 cell = IsVertical() ? Vector2(place, -line) : Vector2(line, -place);
    return m_startPos + (cell * m_itemSize + cell * Vector2(columuSpace, rowSpace));
}

// By the width alone, also in a horizontal list.
void ScrollList::FitItemSize(Vector2 size)
{
    const auto per = static_cast<float>(PerLine());
    const float available = std::max((m_viewPort.x - columuSpace * (per + 1) - marginLeft - marginRight) / per, 0.0f);
    m_itemSize = size;
    if (size.x > available)
        m_itemSize = {available, per > 1 ? available / size.x * size.y : size.y};
    else if (size.x < available && per > 1)
        columuSpace = (m_viewPort.x - size.x * per - marginLeft - marginRight) / (per + 1);
}

void ScrollList::ResizeContent()
{
    if (!m_content)
        return;
    const Vector2 lines = GridSize(LineCount(), LineCount());
    Vector2 size = IsVertical() ? Vector2(m_viewPort.x, marginTop + marginBottom + (m_childCount > 0 ? lines.y : 0))
                                : Vector2(marginLeft + marginRight + lines.x, m_viewPort.y);
    size.y += static_cast<float>(AddContentY);
    m_content->SetSizeDelta(size);

    const Vector2 hidden = glm::max(size - m_viewPort, 0.0f);
    const Vector2 at = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition(IsVertical() ? Vector2(at.x, std::min(at.y, hidden.y))
                                                : Vector2(std::max(at.x, -hidden.x), at.y));
}

void ScrollList::ResetChildren()
{
    m_items.clear();
    m_shown.clear();
    for (int i = 0; m_content && m_content->Owner().Child(i); ++i)
        m_content->Owner().Child(i)->SetActive(false);
}

// A child that the content already has is used first, even when that is the template itself.
void ScrollList::CreateItem()
{
    const auto place = static_cast<int>(m_items.size());
    Ref<SceneObject> object = m_content->Owner().Child(place);
    if (!object || std::ranges::count(m_items, object, &PooledItem::object) != 0)
    {
        object = item->Clone(&m_content->Owner());
        object->GetTransform().SetLocalScale(Vector3(1));
    }
    object->name = std::to_string(place);
    UiRect& rect = *object->GetOrAddComponent<UiRect>();
    PinToTopLeft(rect);
    rect.SetSizeDelta(m_itemSize);
    rect.SetAnchoredPosition(PositionOf(place));
    m_items.push_back({object});
}

// Three steps, because the last two run other people's code, which may start another pass at any point.
void ScrollList::UpdateRectItem(int curLineIndex, bool forceRender)
{
    if (curLineIndex < 0)
        return;
    const auto firstOf = [this](std::int64_t line)
    { return static_cast<int>(std::min<std::int64_t>(line * PerLine(), m_childCount)); };
    m_scrollLineIndex = curLineIndex;
    AssignItems(firstOf(curLineIndex), firstOf(std::int64_t{curLineIndex} + m_totalCount), forceRender);
    ShowAssignedItems();
    RenderDueItems();
}

void ScrollList::AssignItems(int start, int end, bool forceRender)
{
    m_shown.assign(end - start, NoIndex);
    for (int place = 0; place < std::ssize(m_items); ++place)
    {
        PooledItem& each = m_items[place];
        each.shown = each.object && each.index >= start && each.index < end;
        if (!each.shown)
            continue;
        m_shown[each.index - start] = place;
        each.renderDue |= forceRender || (ForceRender && !each.object->ActiveSelf());
    }

    const auto isFree = [](const PooledItem& each) { return each.object && !each.shown; };
    auto next = m_items.begin();
    for (int index = start; index < end; ++index)
    {
        if (m_shown[index - start] != NoIndex)
            continue;
        next = std::find_if(next, m_items.end(), isFree);
        if (next == m_items.end())
            break;
        *next = {.object = next->object, .index = index, .shown = true, .moved = true, .renderDue = true};
        m_shown[index - start] = static_cast<int>(next - m_items.begin());
    }
    m_renderDue = true;
}

void ScrollList::ShowAssignedItems()
{
    for (std::size_t place = 0; place < m_items.size(); ++place)
    {
        const PooledItem each = m_items[place];
        m_items[place].moved = false;
        if (each.object && each.moved)
        {
            each.object->GetRect()->SetAnchoredPosition(PositionOf(each.index));
            each.object->name = std::to_string(each.index);
            each.object->SetActive(false); // Ends what it was doing for its old index, such as a press.
        }
        if (place < m_items.size() && m_items[place].object)
            m_items[place].object->SetActive(m_items[place].shown);
    }
}

void ScrollList::RenderDueItems()
{
    if (!m_renderDue || std::exchange(m_rendering, true))
        return;
    const ScopeExit done([this] { m_rendering = false; });
    // A callback that asks for a refresh every time goes on in the next frame.
    constexpr int MostRounds = 3;
    for (int round = 0; round < MostRounds && std::exchange(m_renderDue, false); ++round)
        for (std::size_t i = 0; i < m_shown.size(); ++i)
        {
            PooledItem* const each = m_shown[i] == NoIndex ? nullptr : &m_items[m_shown[i]];
            if (each && each->object && std::exchange(each->renderDue, false))
                Guard([&] { onItemRender(each->index, &each->object->GetTransform()); });
        }
}

} // namespace Zulmar::UI
