#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine
{

/// The base of the components that decide what a canvas shows. An override of a notification calls its base.
class UiElement : public SceneComponent
{
public:
    /// An object without a rectangle is given one.
    UiRect& GetRect() const;

protected:
    enum class Role
    {
        Canvas,
        Group,
        Mask,
        Graphic
    };

    explicit UiElement(Role role) : m_role(role) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnHierarchyChanged() override;

private:
    friend class CanvasSystem;

    Role m_role;
};

} // namespace Engine
