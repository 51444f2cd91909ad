#pragma once

#include "engine/ui/ScrollView.h"

namespace Zulmar
{

/// A scroll view that the pointer cannot drag. Code still sets its position.
class ScrollViewExt : public Engine::ScrollView
{
public:
    void OnBeginDrag(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent&) override {}
    void OnEndDrag(const Engine::PointerEvent&) override {}
};

} // namespace Zulmar
