#pragma once

#include "shell/ui/MainFormRollingItem.h"

namespace Zulmar
{

/// The main screen's parallax background: layers of images that move sideways at their own speeds while any of them
/// is dragged. The last layer holds the images "Left" and "Right", which bound the movement, and a sibling of this
/// object named "Canvas" gives the screen's width. Images added after the first frame do not move.
class MainFormRolling : public Engine::SceneComponent
{
public:
    /// Reads the tuned speed, and keeps it in `speed`.
    float RollSpeed();
    /// 0 without the sibling "Canvas".
    float ScreenWith() const;
    Engine::UiRect& Rect() const;
    /// Of the parent's parent; empty when there is none.
    Engine::Ref<Engine::UiRect> PRect() const;

    /// Makes an item and a record of each child of each layer.
    void CreateItem();
    /// Puts every item at its record, at once.
    void SetItemData();
    float CalulateSpeed() const;

    /// A drag step, held to 300 either way.
    void Change(float x);
    /// A step that would take an edge image past its bound moves nothing. The layers' speeds are left out of that test.
    void Change2(float symbol);

    static float GetScaleTime(float radio, float max, float min);

    void DeclareFields(Engine::Fields& fields) override;

    /// Seconds added to each glide, and the fraction added to each step. A background sets both at its first frame.
    static float TimeIncrement;
    static float PositionIncrement;

    std::vector<Engine::Ref<Engine::UiRect>> Layers; ///< Back to front.
    std::vector<float> LayersSpeeds;
    int MaxSlideLimit = 10;
    float InitLeftX = 2400;  ///< The bound of "Left", and the width of "Right".
    float InitRightX = 2800; ///< The bound of "Right", and the width of "Left".
    float AddSpeed = 0.1f;   ///< For TimeIncrement.
    float AddPos = 0.1f;     ///< For PositionIncrement.

    // For the hot-update module.
    Engine::Ref<Engine::UiRect> screenRect;
    Engine::Vector3 ItemSize;
    float speed = 0;
    int leftNum = 0; ///< Steps to the left less those to the right.
    int rightNum = 0;
    Engine::Ref<Engine::UiRect> image1; ///< "Right".
    Engine::Ref<Engine::UiRect> image2; ///< "Left".
    float oldImage1X = 0;               ///< Where they began.
    float oldImage2X = 0;

protected:
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::UiRect> PrepareEdge(std::string_view name, float width) const;
    bool CanMove(float symbol) const;
    ItemPosData* RecordOf(const Engine::Ref<MainFormRollingItem>& item);

    Engine::Ref<Engine::UiRect> mTrans_Canvas;
    std::vector<Engine::Ref<MainFormRollingItem>> _items;
    std::vector<ItemPosData> _posDataList;
    std::vector<ItemData> _itemDataList;
};

} // namespace Zulmar
