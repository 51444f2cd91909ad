#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEventTrigger.h"

namespace Zulmar
{

/// Relays each UI event of its object to a list of callbacks, which are told the object and nothing else. It takes
/// drags too and passes none on, so a list cannot be scrolled by such an object.
class EventRelayListener : public Engine::UiEventTrigger
{
public:
    using Event = Engine::Signal<void(Engine::Ref<Engine::SceneObject> go)>;
    using UIDelegate = Event::Listener;

    /// The object's listener, which is added when there is none. Empty without an object.
    static Engine::Ref<EventRelayListener> GetListener(Engine::Ref<Engine::SceneObject> go);

    /// Destroys the object's listener, if it has one, at the frame's end.
    static void RemoveListener(Engine::Ref<Engine::SceneObject> go);

    void OnPointerEnter(const Engine::PointerEvent&) override { onEnter(&Owner()); }
    void OnPointerExit(const Engine::PointerEvent&) override { onExit(&Owner()); }
    void OnPointerDown(const Engine::PointerEvent&) override { onDown(&Owner()); }
    void OnPointerUp(const Engine::PointerEvent&) override { onUp(&Owner()); }
    void OnPointerClick(const Engine::PointerEvent&) override { onClick(&Owner()); }
    void OnInitializePotentialDrag(const Engine::PointerEvent&) override { onInitializePotentialDrag(&Owner()); }
    void OnBeginDrag(const Engine::PointerEvent&) override { onBeginDrag(&Owner()); }
    void OnDrag(const Engine::PointerEvent&) override { onDrag(&Owner()); }
    void OnEndDrag(const Engine::PointerEvent&) override { onEndDrag(&Owner()); }
    void OnDrop(const Engine::PointerEvent&) override { onDrop(&Owner()); }
    void OnScroll(const Engine::PointerEvent&) override { onScroll(&Owner()); }
    void OnUpdateSelected() override { onUpdateSelected(&Owner()); }
    void OnSelect() override { onSelect(&Owner()); }
    void OnDeselect() override { onDeselect(&Owner()); }
    void OnMove(Engine::Vector2) override { onMove(&Owner()); }
    void OnSubmit() override { onSubmit(&Owner()); }
    void OnCancel() override { onCancel(&Owner()); }

    Event onEnter;
    Event onExit;
    Event onDown;
    Event onUp;
    Event onClick;
    Event onInitializePotentialDrag;
    Event onBeginDrag;
    Event onDrag;
    Event onEndDrag;
    Event onDrop;
    Event onScroll;
    Event onUpdateSelected;
    Event onSelect;
    Event onDeselect;
    Event onMove;
    Event onSubmit;
    Event onCancel;
};

} // namespace Zulmar
