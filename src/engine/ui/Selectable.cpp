/*
 * Pointer and selection handlers each set one flag through SetFlag, State ranks the flags into a
 * single state, and DoStateTransition shows that state as a tint, at once or through the FadeTint
 * routine. Selection itself belongs to the UiEventRouter: a press or an arrow key asks it to
 * select an object, and m_selected changes only in OnSelect, OnDeselect and OnDisabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventRouter.h"

namespace Engine
{
namespace
{

Vector2 WorldCenterOf(const SceneObject& object)
{
    const Ref<UiRect> rect = object.GetRect();
    return object.GetTransform().TransformPoint({rect ? rect->LocalRect().Center() : Vector2(), 0});
}

/// Of the controls on the same screen, the one that is nearest and most squarely in `direction`.
Ref<SceneObject> FindNeighbour(SceneObject& from, Vector2 direction)
{
    Ref<SceneObject> root = &from;
    while (root->Parent())
        root = root->Parent();

    Ref<SceneObject> best;
    float bestScore = 0;
    for (const Ref<Selectable>& control : root->GetComponentsInChildren<Selectable>())
    {
        const Vector2 way = WorldCenterOf(control->Owner()) - WorldCenterOf(from);
        if (!control->IsActiveAndEnabled() || !control->Interactable() || glm::dot(way, direction) <= 0)
            continue;
        // The score is the cosine of the angle divided by the distance. Going right, a control at
        // (100, 0) scores 0.01 and beats one at (60, 60) with 0.0083. The starting control is
        // skipped above because its dot product is 0, which also avoids dividing by zero here.
        if (const float score = glm::dot(way, direction) / glm::dot(way, way); score > bestScore)
        {
            best = &control->Owner();
            bestScore = score;
        }
    }
    return best;
}

} // namespace

ENGINE_REGISTER_TYPE(Selectable);

Color StateTints::For(SelectionState state) const
{
    // The list must keep the order of SelectionState, whose value is the index.
    return std::array{normal, highlighted, pressed, selected, disabled}.at(static_cast<std::size_t>(state));
}

void StateTints::DeclareFields(Fields& fields)
{
    fields.Add("normal", normal).Add("highlighted", highlighted).Add("pressed", pressed).Add("selected", selected);
    fields.Add("disabled", disabled).Add("fadeSeconds", fadeSeconds);
}

void Selectable::SetInteractable(bool interactable)
{
    SetFlag(m_interactable, interactable);
}

SelectionState Selectable::State() const
{
    // The order of the tests is the ranking: a selected control shows as pressed while held, and
    // hovering shows only when nothing else applies.
    if (!m_interactable)
        return SelectionState::Disabled;
    if (m_pressed)
        return SelectionState::Pressed;
    if (m_selected)
        return SelectionState::Selected;
    return m_hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    SetFlag(m_hovered, true);
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    SetFlag(m_hovered, false);
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    SetFlag(m_pressed, true);
    if (const Ref<UiEventRouter> router = UiEventRouter::Current(); router && AcceptsInput())
        router->Select(&Owner());
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    SetFlag(m_pressed, false);
}

void Selectable::OnSelect()
{
    SetFlag(m_selected, true);
}

void Selectable::OnDeselect()
{
    SetFlag(m_selected, false);
}

void Selectable::OnMove(Vector2 direction)
{
    const Ref<UiEventRouter> router = UiEventRouter::Current();
    if (const Ref<SceneObject> neighbour = FindNeighbour(Owner(), direction); neighbour && router)
        router->Select(neighbour);
}

void Selectable::DeclareFields(Fields& fields)
{
    fields.Add("interactable", m_interactable).Add("targetGraphic", targetGraphic).Add("tints", tints);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    // An older fade must end first, or both would write the tint in turn.
    StopRoutine(m_fade);
    if (!targetGraphic)
        return;
    if (instant || !IsActiveAndEnabled() || !Owner().ActiveInHierarchy())
        targetGraphic->SetTint(tints.For(state));
    else
        m_fade = StartRoutine(FadeTint(targetGraphic->Tint(), tints.For(state)));
}

void Selectable::OnWake()
{
    if (!targetGraphic)
        targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnabled()
{
    DoStateTransition(State(), true);
}

void Selectable::OnDisabled()
{
    // The flags are cleared directly and before the router is told, so an OnDeselect that follows
    // finds no change of state and starts no transition.
    m_hovered = m_pressed = m_selected = false;
    if (const Ref<UiEventRouter> router = UiEventRouter::Current(); router && router->Selected().Get() == &Owner())
        router->Select(nullptr);
    DoStateTransition(State(), true);
}

void Selectable::SetFlag(bool& flag, bool value)
{
    const SelectionState before = State();
    flag = value;
    // Flags can change without a new state, as when the pointer leaves a pressed control, and a
    // running fade then goes on. While the control is disabled the flag is only stored; OnEnabled
    // shows the result.
    if (State() != before && IsActiveAndEnabled())
        DoStateTransition(State(), false);
}

Routine Selectable::FadeTint(Color from, Color to)
{
    // The graphic is tested again after each wait, since it may be gone by then. A fade of 0
    // seconds skips the loop, and with it the division, and goes straight to the final tint.
    for (float seconds = 0; targetGraphic && seconds < tints.fadeSeconds; seconds += Time::UnscaledDeltaTime())
    {
        targetGraphic->SetTint(Lerp(from, to, seconds / tints.fadeSeconds));
        co_await NextFrame{};
    }
    if (targetGraphic)
        targetGraphic->SetTint(to);
}

} // namespace Engine
