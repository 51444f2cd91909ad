/*
 * Routes one drag to either this view or the outer one. Both receive the start, because the
 * direction is unknown until the pointer moves. Once Decide has given a side, CurrStatus keeps it,
 * and later moves and the end go only to the chosen view.
 */
#include "shell/ui/ScrollViewExpand.h"

#include "engine/io/Fields.h"

using namespace Engine;

namespace Zulmar
{

ENGINE_REGISTER_TYPE(ScrollViewExpand);

void ScrollViewExpand::OnBeginDrag(const PointerEvent& event)
{
    Engine::ScrollView::OnBeginDrag(event);
    if (ScrollView)
        ScrollView->OnBeginDrag(event);
    CurrStatus = Status::Undecided;
    StartPos = event.position;
}

void ScrollViewExpand::OnDrag(const PointerEvent& event)
{
    if (CurrStatus == Status::Undecided)
        CurrStatus = Decide(event.position);
    if (CurrStatus == Status::Own)
        Engine::ScrollView::OnDrag(event);
    else if (CurrStatus == Status::Outer && ScrollView)
        ScrollView->OnDrag(event);
}

void ScrollViewExpand::OnEndDrag(const PointerEvent& event)
{
    if (CurrStatus == Status::Own)
        Engine::ScrollView::OnEndDrag(event);
    else if (CurrStatus == Status::Outer && ScrollView)
        ScrollView->OnEndDrag(event);
}

void ScrollViewExpand::DeclareFields(Fields& fields)
{
    Engine::ScrollView::DeclareFields(fields);
    fields.Add("ScrollView", ScrollView);
}

ScrollViewExpand::Status ScrollViewExpand::Decide(Vector2 position) const
{
    // With `horizontal` set, a move of (12, 5) is Own and (5, 12) is Outer. An even (8, 8) stays
    // Undecided: neither view scrolls, and the next move is measured from StartPos again.
    const Vector2 distance = glm::abs(position - StartPos);
    if (!horizontal || distance.x < distance.y)
        return Status::Outer;
    return distance.x > distance.y ? Status::Own : Status::Undecided;
}

} // namespace Zulmar
