#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{
class ScrollView;
}

namespace Zulmar
{

/// Reports the pointer events of a UI object to plain callbacks, and times presses in real time.
///
///     UIEventListener::Get(icon)->onLongPress = [](Ref<SceneObject> held) { ShowTip(held); };
///
/// It takes the object's drags, and passes them on so that a list around it still scrolls.
class UIEventListener : public Engine::SceneComponent,
                        public Engine::HoverHandler,
                        public Engine::PressHandler,
                        public Engine::ClickHandler,
                        public Engine::DragHandler
{
public:
    using VoidDelegate = Engine::Delegate<void(Engine::Ref<Engine::SceneObject> go)>;
    using VoidDelegateDrag =
        Engine::Delegate<void(Engine::Ref<Engine::SceneObject> go, const Engine::PointerEvent& event)>;

    /// The object's listener, which is added when there is none. Either way `clickAudio` becomes its mSoundId.
    static Engine::Ref<UIEventListener> Get(Engine::Ref<Engine::SceneObject> go, int clickAudio = 0);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void DeclareFields(Engine::Fields& fields) override;

    int mSoundId = 0; ///< For the module; the listener plays nothing.

    /// The views that its drags go to. Left empty, it takes the nearest one above on its first frame.
    std::vector<Engine::Ref<Engine::ScrollView>> anotherScrollView;

    /// While off, a drag still begins and ends, but its moves go nowhere.
    bool isDragEnable = true;

    // The state of the pointer, which the listener keeps.
    bool isDown = false;
    bool isDownFinished = false; ///< A long press has fired, and the next click is swallowed.
    bool isDrag = false;
    float time = 0; ///< Of the last press or release.

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegateDrag onPressDown;
    VoidDelegateDrag onPressUp;
    VoidDelegateDrag onDragStart;
    VoidDelegateDrag onDrag;
    VoidDelegateDrag onDragEnd;

    /// Once, after 0.8 seconds. It ends the press, and swallows the click that follows.
    VoidDelegate onLongPress;

    /// Every frame of a press from 0.5 seconds on.
    VoidDelegate onLongPressDown;

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    void PassOn(void (Engine::DragHandler::*step)(const Engine::PointerEvent&), const Engine::PointerEvent& event);
};

} // namespace Zulmar
