/*
 * Handles one background image: it turns drags into steps for its listener and carries out the
 * placements it is given. A drag does not move the image here. OnDrag only reports the step,
 * ChangePos applies it to a record, and SetPosData brings the image to that record.
 */
#include "shell/ui/MainFormRollingItem.h"

#include "engine/animation/Tween.h"
#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "shell/ui/MainFormRolling.h"
#include "shell/ui/TestTempDataDao.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(MainFormRollingItem);

Ref<Image> MainFormRollingItem::Image() const
{
    return Owner().GetComponent<Engine::Image>();
}

UiRect& MainFormRollingItem::Rect() const
{
    return *Owner().GetOrAddComponent<UiRect>();
}

void MainFormRollingItem::InitData(float time, float position)
{
    timeAdd = time;
    posAdd = position;
}

void MainFormRollingItem::SetParent(const Transform& parent) const
{
    Owner().SetParent(&parent.Owner(), true);
}

void MainFormRollingItem::SetSprite(std::shared_ptr<Sprite> sprite) const
{
    Image()->SetSprite(std::move(sprite));
}

void MainFormRollingItem::SetPosData(const ItemPosData& data, bool isAnimate)
{
    order = data.Order;
    // The glide lasts `_aniTime` plus the shared increment, so 0.15 seconds with an increment of
    // 0.1. Only a placement at once also sets the order among the siblings.
    if (isAnimate)
        Tween::MoveAnchored(Rect(), {data.X, data.Y}, _aniTime + MainFormRolling::TimeIncrement).SetId(data.Order);
    else
    {
        Rect().SetAnchoredPosition({data.X, data.Y});
        Owner().SetSiblingIndex(data.realOrder);
    }
}

void MainFormRollingItem::ChangePos(float symbol, ItemPosData& data, float speed, std::span<const float> layerSpeeds)
{
    const bool hasSpeed = data.Order >= 0 && data.Order < std::ssize(layerSpeeds);
    // A layer without a speed of its own moves faster the higher its number. For layer 1 and a
    // speed of 0.1 the factor is 2 * 0.1 * 2 = 0.4, and a step of 10 with an increment of 0.1
    // moves the record by 0.4 * 10 * 1.1 = 4.4.
    const float factor = hasSpeed ? layerSpeeds[data.Order] : (data.Order + 1.0f) * speed * 2;
    data.X += factor * symbol * (MainFormRolling::PositionIncrement + 1);
}

void MainFormRollingItem::ChangeId(int step, int total)
{
    if (total <= 0)
        return;
    // Added in 64 bits, so that a large step cannot overflow. From place 0 of 5, a step of -1
    // gives -1 + 5 = 4.
    const std::int64_t sum = std::int64_t{PosId} + step;
    PosId = static_cast<int>((sum < 0 ? sum + total : sum) % total);
}

void MainFormRollingItem::OnDrag(const PointerEvent& event)
{
    if (Device::Current().IsPhone())
    {
        if (Input::Touches().empty())
            return;
        const Vector2 finger = Input::Touches().front().position;
        // Compares squared distances, so a setting of 100 asks for a move of more than 10. `pos`
        // stays as it is until a move counts, so slow movement adds up instead of being lost.
        if (glm::dot(finger - pos, finger - pos) <= TestTempDataDao::MainMinRollingDis)
            return;
        pos = finger;
    }
    _moveAction(event.delta.x);
}

} // namespace Zulmar
