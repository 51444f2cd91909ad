/*
 * Moves the layers of a background sideways in answer to drags on its images. CreateItem gives
 * each image a record of its place, and an image that is dragged calls Change, which limits the
 * step and passes it to Change2. If the edge images allow the step, Change2 moves the records
 * first and then sends each image to its own. An item finds its record by its PosId, which is an
 * index into `_posDataList`.
 */
#include "shell/ui/MainFormRolling.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "shell/core/GMDebug.h"
#include "shell/ui/TestTempDataDao.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(MainFormRolling);

float MainFormRolling::TimeIncrement = 0.1f;
float MainFormRolling::PositionIncrement = 2;

float MainFormRolling::RollSpeed()
{
    // Read anew on each call, so a changed setting counts from the next step. It replaces the
    // value that OnFirstFrame calculated.
    speed = TestTempDataDao::MainRollingSpeed();
    return speed;
}

float MainFormRolling::ScreenWith() const
{
    return mTrans_Canvas ? mTrans_Canvas->LocalRect().width : 0;
}

UiRect& MainFormRolling::Rect() const
{
    return *Owner().GetOrAddComponent<UiRect>();
}

Ref<UiRect> MainFormRolling::PRect() const
{
    const Ref<SceneObject> parent = Owner().Parent();
    return parent && parent->Parent() ? parent->Parent()->GetRect() : nullptr;
}

void MainFormRolling::CreateItem()
{
    _items.clear();
    _posDataList.clear();
    _itemDataList.clear();
    for (int layer = 0; layer < std::ssize(Layers); ++layer)
    {
        // An empty layer is skipped but keeps its number, so the later layers still match their
        // entries in LayersSpeeds.
        if (!Layers[layer])
            continue;
        for (const auto& child : Layers[layer]->Owner().Children())
        {
            // An item from an earlier run is used again. Its listener is replaced, not added to,
            // so one drag still makes one step.
            const Ref<MainFormRollingItem> item = child->GetOrAddComponent<MainFormRollingItem>();
            item->InitData(TimeIncrement, PositionIncrement);
            item->AddMoveListener({this, &MainFormRolling::Change});
            // Must be read before the item is appended, so that the number equals its index in all
            // three lists. It runs on through the layers: if the first has three children, the
            // second begins at 3.
            item->PosId = static_cast<int>(_items.size());
            const Vector2 position = item->Rect().AnchoredPosition();
            _items.push_back(item);
            _posDataList.push_back({.X = position.x, .Y = position.y, .Order = layer, .realOrder = item->PosId});
            _itemDataList.push_back({.PosId = item->PosId});
        }
    }
}

void MainFormRolling::SetItemData()
{
    for (const Ref<MainFormRollingItem>& item : _items)
        if (const ItemPosData* const record = RecordOf(item))
            item->SetPosData(*record, false);
}

float MainFormRolling::CalulateSpeed() const
{
    // A quarter of the width that the screen leaves over, shared among the slides. A width of 2400
    // on a screen of 1920 with a limit of 10 gives 480 * 0.25 / 10 = 12. A limit of 0 gives 0
    // instead of a division by zero.
    return MaxSlideLimit == 0 ? 0 : (ItemSize.x - ScreenWith()) * 0.25f / MaxSlideLimit;
}

void MainFormRolling::Change(float x)
{
    constexpr float LongestStep = 300;
    Change2(std::clamp(x, -LongestStep, LongestStep));
}

void MainFormRolling::Change2(float symbol)
{
    // Tested before anything changes, so a refused step leaves the counters and records as they
    // were.
    if (!CanMove(symbol))
        return;
    rightNum += symbol > 0 ? 1 : -1;
    leftNum -= symbol > 0 ? 1 : -1;
    for (const Ref<MainFormRollingItem>& item : _items)
        if (ItemPosData* const record = RecordOf(item))
            MainFormRollingItem::ChangePos(symbol, *record, RollSpeed(), LayersSpeeds);
    // The glides start only after every record has moved.
    for (const Ref<MainFormRollingItem>& item : _items)
        if (const ItemPosData* const record = RecordOf(item))
            item->SetPosData(*record);
}

float MainFormRolling::GetScaleTime(float radio, float max, float /*min*/)
{
    // A ratio outside 0 to 1 gives 0, not the nearer end: with a max of 2, 0.25 gives 0.5 and 1.5
    // gives 0.
    return radio > 1 || radio < 0 ? 0 : radio * max;
}

void MainFormRolling::DeclareFields(Fields& fields)
{
    fields.Add("Layers", Layers).Add("LayersSpeeds", LayersSpeeds).Add("MaxSlideLimit", MaxSlideLimit);
    fields.Add("InitLeftX", InitLeftX).Add("InitRightX", InitRightX).Add("AddSpeed", AddSpeed).Add("AddPos", AddPos);
    fields.Add("screenRect", screenRect);
}

void MainFormRolling::OnFirstFrame()
{
    const Ref<SceneObject> canvas = Owner().Parent() ? Owner().Parent()->Find("Canvas") : nullptr;
    mTrans_Canvas = canvas ? canvas->GetRect() : nullptr;
    // Both are static, so the background that starts last sets them for all. They come before
    // CreateItem, which hands them to the items.
    PositionIncrement = Clamp01(AddPos);
    TimeIncrement = Clamp01(AddSpeed);
    ItemSize = {Rect().LocalRect().Size(), 0};
    GetTransform().SetLocalScale(Vector3(1));

    // PrepareEdge throws when an image is missing, so both references can be followed below, and
    // no item has been made by then.
    image1 = PrepareEdge("Right", InitLeftX);
    image2 = PrepareEdge("Left", InitRightX);
    oldImage1X = image1->AnchoredPosition().x;
    oldImage2X = image2->AnchoredPosition().x;
    leftNum = rightNum = 0;

    CreateItem();
    SetItemData();
    // Needs `ItemSize` and the canvas, which are set above.
    speed = CalulateSpeed();
}

Ref<UiRect> MainFormRolling::PrepareEdge(std::string_view name, float width) const
{
    constexpr float Height = 1080;
    const Ref<SceneObject> edge = !Layers.empty() && Layers.back() ? Layers.back()->Owner().Find(name) : nullptr;
    if (!edge || !edge->GetRect())
        throw Error(Format("The background's last layer has no image \"{0}\".", name));
    edge->GetRect()->SetSizeDelta({width, Height});
    return edge->GetRect();
}

bool MainFormRolling::CanMove(float symbol) const
{
    if (!image1 || !image2)
        return false;
    const float right = image1->AnchoredPosition().x;
    const float left = image2->AnchoredPosition().x;
    // What the two bounds leave beyond the screen. With 2400, 2800 and a screen of 1920 it is
    // 3280; a screen of 5200 or more leaves nothing, and every step is refused.
    const float maxX = InitLeftX + InitRightX - ScreenWith();
    const auto limits = [&]
    { return Format(" maxX = {0} InitRightX = {1} InitLeftX = {2}", maxX, InitRightX, InitLeftX); };

    if (maxX <= 0)
        GMDebug::Log(Format("1111image2.anchoredPosition.x  {0}", maxX));
    else if (symbol < 0 && right + symbol < -InitRightX)
        GMDebug::Log(Format("1x1 x1 = {0} image1.anchoredPosition.x = {1}  symbol= {2}{3}", right + symbol, right,
                            right - maxX, limits()));
    else if (symbol > 0 && left + symbol > InitLeftX)
        GMDebug::Log(Format("3x2 x2 = {0} image2.anchoredPosition.x = {1}  symbol= {2}{3}", left + symbol, left,
                            maxX - left, limits()));
    else
        return true;
    return false;
}

ItemPosData* MainFormRolling::RecordOf(const Ref<MainFormRollingItem>& item)
{
    // The pointer leads into `_posDataList`, so it must not be kept over a call of CreateItem. An
    // empty item or a PosId out of range gives null, and the callers pass over that item.
    return item && item->PosId >= 0 && item->PosId < std::ssize(_posDataList) ? &_posDataList[item->PosId] : nullptr;
}

} // namespace Zulmar
