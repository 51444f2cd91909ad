#pragma once

#include "engine/ui/UiElement.h"

namespace Engine
{

/// Cuts the graphics on and below its object to its rectangle, for the eye and for the pointer; when it is turned,
/// to the upright box around that. A canvas that overrides sorting escapes the masks above it.
class UiMask : public UiElement
{
public:
    UiMask() : UiElement(Role::Mask) {}

    /// In the world's x and y.
    Rect WorldBox() const;

protected:
    void OnRectChanged() override;
    void OnTransformChanged() override;
};

} // namespace Engine
