/*
 * Makes the coins under a holder and starts each one's flight to the target. StartEffect takes its
 * own object as the holder when that has a UiRect; otherwise PrepareHolder finds or makes a shared
 * one, clears it and places it where the main camera sees this object. The flight's time is set
 * before its animation is started.
 */
#include "shell/ui/CoinEffectMgr.h"

#include "engine/io/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/forms/UIService.h"
#include "shell/core/GameEntry.h"
#include "shell/ui/UICurrencyCollect.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(CoinEffectMgr);

void CoinEffectMgr::StartEffect()
{
    const bool inWorld = !Owner().GetRect();
    const Ref<SceneObject> holder = inWorld ? PrepareHolder() : &Owner();
    if (!holder || !Coin || !targetPos)
        return;
    for (int i = 0; i < num; ++i)
    {
        const Ref<SceneObject> coin = Coin->Instantiate(holder);
        coin->GetTransform().SetLocalPosition({});
        if (inWorld)
            coin->GetTransform().SetLocalScale(Vector3(1));
        const Ref<UICurrencyCollect> flight = coin->GetOrAddComponent<UICurrencyCollect>();
        flight->SetFlyParam(time);
        flight->InitAnimation(*targetPos);
    }
}

Vector2 CoinEffectMgr::WorldToUIPosition(const UiRect& canvasRect, const Camera& camera, Vector3 worldPosition)
{
    // The viewport runs from 0 to 1, so its middle becomes the origin: (0.75, 0.5) on a canvas of
    // 1000 by 600 gives (250, 0).
    return (Vector2(camera.WorldToViewport(worldPosition)) - 0.5f) * canvasRect.LocalRect().Size();
}

void CoinEffectMgr::DeclareFields(Fields& fields)
{
    fields.Add("Coin", Coin).Add("num", num).Add("targetPos", targetPos).Add("time", time);
}

Ref<SceneObject> CoinEffectMgr::PrepareHolder() const
{
    const Ref<SceneObject> parent = GameEntry::UI ? GameEntry::UI->Owner().Find("UI Form Instances/Top") : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!parent || !camera)
        return nullptr;

    // Found by name, so bursts from different objects of the world share one holder.
    Ref<SceneObject> holder = Scene::Find("CoinParent");
    if (!holder)
        holder = SceneObject::Create("CoinParent", parent);
    for (const auto& coin : holder->Children())
        coin->Destroy();

    const Ref<UiRect> rect = holder->GetOrAddComponent<UiRect>();
    holder->SetParent(parent);
    holder->GetTransform().SetLocalScale(Vector3(1));
    holder->GetTransform().SetLocalPosition({});
    rect->SetAnchoredPosition(WorldToUIPosition(*parent->GetRect(), *camera, GetTransform().Position()));
    return holder;
}

} // namespace Zulmar
