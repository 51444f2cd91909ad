#pragma once

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{

class Graphic;

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled
};

/// The tint of a control's graphic in each state.
struct StateTints
{
    Color For(SelectionState state) const;
    void DeclareFields(Fields& fields);

    Color normal;
    Color highlighted{0.95f, 0.95f, 0.95f, 1};
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color selected;
    Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    float fadeSeconds = 0.1f; ///< Of real time.
};

/// The base of the controls: follows the pointer and the selection, and shows its state on a graphic. The arrow
/// keys pass the selection to the nearest control in their direction. An override of a handler or a notification
/// calls its base.
class Selectable : public SceneComponent,
                   public HoverHandler,
                   public PressHandler,
                   public SelectionHandler,
                   public NavigationHandler
{
public:
    /// A control that is not interactable still stops the pointer, but does nothing.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    SelectionState State() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(Vector2 direction) override;

    void DeclareFields(Fields& fields) override;

    /// When it is empty at waking, the graphic of the control's own object.
    Ref<Graphic> targetGraphic;
    StateTints tints;

protected:
    /// Shows `state`: at once when the control is enabled or disabled, and with a fade when the state changes.
    virtual void DoStateTransition(SelectionState state, bool instant);

    bool AcceptsInput() const { return m_interactable && IsActiveAndEnabled(); }

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetFlag(bool& flag, bool value);
    Routine FadeTint(Color from, Color to);

    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_selected = false;
    RoutineHandle m_fade;
};

} // namespace Engine
