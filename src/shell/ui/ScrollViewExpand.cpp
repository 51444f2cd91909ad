#include "shell/ui/ScrollViewExpand.h"

#include "engine/io/Fields.h"

using namespace Engine;

namespace Zulmar
{

ENGINE_REGISTER_TYPE(ScrollViewExpand);

void ScrollViewExpand::OnBeginDrag(const PointerEvent& event)
{
    ScrollView::OnBeginDrag(event);
    if (m_outer)
        m_outer->OnBeginDrag(event);
    CurrStatus = Status::Undecided;
    StartPos = event.position;
}

void ScrollViewExpand::OnDrag(const PointerEvent& event)
{
    if (CurrStatus == Status::Undecided)
        CurrStatus = Decide(event.position);
    if (CurrStatus == Status::Own)
        ScrollView::OnDrag(event);
    else if (CurrStatus == Status::Outer && m_outer)
        m_outer->OnDrag(event);
}

void ScrollViewExpand::OnEndDrag(const PointerEvent& event)
{
    if (CurrStatus == Status::Own)
        ScrollView::OnEndDrag(event);
    else if (CurrStatus == Status::Outer && m_outer)
        m_outer->OnEndDrag(event);
}

void ScrollViewExpand::DeclareFields(Fields& fields)
{
    ScrollView::DeclareFields(fields);
    fields.Add("ScrollView", m_outer);
}

ScrollViewExpand::Status ScrollViewExpand::Decide(Vector2 position) const
{
    const Vector2 distance = glm::abs(position - StartPos);
    if (!horizontal || distance.x < distance.y)
        return Status::Outer;
    return distance.x > distance.y ? Status::Own : Status::Undecided;
}

} // namespace Zulmar
