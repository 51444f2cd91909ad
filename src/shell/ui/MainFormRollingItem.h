#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

#include <span>

namespace Zulmar
{

/// Where an image of the parallax background belongs.
struct ItemPosData
{
    float X = 0; ///< The anchored position.
    float Y = 0;
    float ScaleTime = 1;
    int Order = 0;     ///< The layer.
    int realOrder = 0; ///< The item's number, and its place among its siblings.
};

struct ItemData
{
    int PosId = 0;
    int OrderID = 0;
};

/// One image of the parallax background. It reports the drags on it, and glides to where it is told.
class MainFormRollingItem : public Engine::SceneComponent, public Engine::DragHandler
{
public:
    Engine::Ref<Engine::Image> Image() const;
    Engine::UiRect& Rect() const;

    void InitData(float time, float position);
    void SetParent(const Engine::Transform& parent) const;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) const;

    /// The tween's id is the layer.
    void SetPosData(const ItemPosData& data, bool isAnimate = true);

    /// Moves the record by a drag step of `symbol`. `speed` counts only for a layer beyond `layerSpeeds`.
    static void ChangePos(float symbol, ItemPosData& data, float speed, std::span<const float> layerSpeeds);

    /// Replaces the one listener. It gets each horizontal drag step, in pixels.
    void AddMoveListener(Engine::Delegate<void(float)> callback) { _moveAction = std::move(callback); }

    /// Steps `PosId` round `total` places. Without places it stays.
    void ChangeId(int step, int total);

    void OnDrag(const Engine::PointerEvent& event) override;

    int PosId = 0;
    int order = 0; ///< The layer of the last placement.
    float timeAdd = 0;
    float posAdd = 0;

private:
    Engine::Delegate<void(float)> _moveAction;
    float _aniTime = 0.05f;
    Engine::Vector2 pos; // The finger at the last step that counted, even of an earlier drag.
};

} // namespace Zulmar
