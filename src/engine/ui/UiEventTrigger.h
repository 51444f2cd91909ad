#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{

/// Takes every kind of UI event for its object, so none bubbles past it. Derive, and override those of interest.
class UiEventTrigger : public SceneComponent,
                       public HoverHandler,
                       public PressHandler,
                       public ClickHandler,
                       public DragHandler,
                       public DropHandler,
                       public ScrollHandler,
                       public SelectionHandler,
                       public NavigationHandler
{
public:
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrop(const PointerEvent&) override {}
    void OnScroll(const PointerEvent&) override {}
};

} // namespace Engine
