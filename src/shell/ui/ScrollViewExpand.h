#pragma once

#include "engine/ui/ScrollView.h"

namespace Zulmar
{

/// A sideways scroll view inside another. The first move of a drag decides: a mostly sideways drag scrolls this
/// view, and any other the outer one.
class ScrollViewExpand : public Engine::ScrollView
{
public:
    enum class Status
    {
        Undecided,
        Own,
        Outer
    };

    void Init(Engine::Ref<Engine::ScrollView> outer) { ScrollView = outer; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void DeclareFields(Engine::Fields& fields) override;

    /// The outer view.
    Engine::Ref<Engine::ScrollView> ScrollView;

    /// Of the last drag.
    Engine::Vector2 StartPos;
    Status CurrStatus = Status::Undecided;

private:
    Status Decide(Engine::Vector2 position) const;
};

} // namespace Zulmar
