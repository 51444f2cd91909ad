#pragma once

#include "engine/ui/TrackControl.h"

namespace Engine
{

/// Shows its value as a filled bar, a handle or both. One that is not interactable is a progress bar.
class Slider : public TrackControl
{
public:
    void DeclareFields(Fields& fields) override;

    Ref<UiRect> fill;

protected:
    void ShowValue() const override;
    Ref<UiRect> MovingPart() const override { return handle ? handle : fill; }
};

} // namespace Engine
