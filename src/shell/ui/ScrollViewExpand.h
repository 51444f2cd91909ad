#pragma once

#include "engine/ui/ScrollView.h"

namespace Zulmar
{

/// A sideways scroll view inside another. The first move of a drag decides: a mostly sideways drag scrolls this
/// view, and any other the outer one.
class ScrollViewExpand : public Engine::ScrollView
{
public:
    void Init(Engine::Ref<Engine::ScrollView> outer) { m_outer = outer; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void DeclareFields(Engine::Fields& fields) override;

private:
    enum class Status
    {
        Undecided,
        Own,
        Outer
    };

    Status Decide(Engine::Vector2 position) const;

    Engine::Ref<Engine::ScrollView> m_outer;
    Engine::Vector2 m_startPos;
    Status m_currStatus = Status::Undecided;
};

} // namespace Zulmar
