/*
 * Turns pointer events into callbacks by way of three flags and a time stamp. A press sets isDown
 * and the time, OnFrame compares the time held with two thresholds, and a release, an exit or a
 * disabling ends the press. isDrag and isDownFinished decide whether a click counts. Drag steps
 * reach the scroll views before the listener's own callbacks.
 */
#include "shell/ui/UIEventListener.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;

namespace Zulmar
{
namespace
{

constexpr float LongPressSeconds = 0.8f;
constexpr float HoldSeconds = 0.5f;

} // namespace

ENGINE_REGISTER_TYPE(UIEventListener);

Ref<UIEventListener> UIEventListener::Get(Ref<SceneObject> go, int clickAudio)
{
    const Ref<UIEventListener> listener = go->GetOrAddComponent<UIEventListener>();
    listener->mSoundId = clickAudio;
    return listener;
}

void UIEventListener::OnPointerClick(const PointerEvent&)
{
    // A click after a long press uses the mark up, so the one after it counts again. During a drag
    // the mark is not touched, and the next press clears it.
    if (!isDrag && !std::exchange(isDownFinished, false))
        onClick(&Owner());
}

void UIEventListener::OnPointerDown(const PointerEvent& event)
{
    onDown(&Owner());
    onPressDown(&Owner(), event);
    time = Time::UnscaledTime();
    isDown = IsActiveAndEnabled(); // A callback may have hidden the object, and then no release will come.
    isDownFinished = false;
}

void UIEventListener::OnPointerEnter(const PointerEvent&)
{
    onEnter(&Owner());
    // A drag flag left standing would drop the next click. A drag that is still moving sets it
    // again in OnDrag.
    isDrag = false;
}

void UIEventListener::OnPointerExit(const PointerEvent&)
{
    onExit(&Owner());
    isDown = false;
}

void UIEventListener::OnPointerUp(const PointerEvent& event)
{
    // This runs after both callbacks, even when one throws, so a press cannot stay down. Until
    // then the callbacks can still read isDown and the time of the press.
    const ScopeExit release(
        [this]
        {
            isDown = false;
            time = Time::UnscaledTime();
        });
    onUp(&Owner());
    onPressUp(&Owner(), event);
}

void UIEventListener::OnBeginDrag(const PointerEvent& event)
{
    PassOn(&DragHandler::OnBeginDrag, event);
    onDragStart(&Owner(), event);
    isDrag = true;
}

void UIEventListener::OnDrag(const PointerEvent& event)
{
    if (!isDragEnable)
        return;
    PassOn(&DragHandler::OnDrag, event);
    onDrag(&Owner(), event);
    isDrag = true;
}

void UIEventListener::OnEndDrag(const PointerEvent& event)
{
    PassOn(&DragHandler::OnEndDrag, event);
    onDragEnd(&Owner(), event);
    isDrag = false;
}

void UIEventListener::DeclareFields(Fields& fields)
{
    fields.Add("mSoundId", mSoundId).Add("anotherScrollView", anotherScrollView).Add("isDragEnable", isDragEnable);
}

void UIEventListener::OnFirstFrame()
{
    // The entry may be empty when there is no view above; PassOn skips it.
    if (anotherScrollView.empty())
        anotherScrollView.push_back(Owner().GetComponentInParent<ScrollView>());
}

void UIEventListener::OnDisabled()
{
    isDown = false;
}

void UIEventListener::OnFrame()
{
    const float held = Time::UnscaledTime() - time;
    // With an onLongPress set, onLongPressDown runs from 0.5 to 0.8 seconds, then onLongPress
    // once, and clearing isDown ends both. Without one, onLongPressDown goes on until the press
    // ends, and the click still counts.
    if (onLongPress && isDown && held > LongPressSeconds)
    {
        Guard([this] { onLongPress(&Owner()); }); // Even one that fails is called only once.
        isDown = false;
        isDownFinished = true;
    }
    if (isDown && held > HoldSeconds)
        onLongPressDown(&Owner());
}

void UIEventListener::PassOn(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event)
{
    // The index is checked against the current size each time, so the walk holds even if a step
    // adds or removes views.
    for (std::size_t i = 0; i < anotherScrollView.size(); ++i)
        if (DragHandler* const view = anotherScrollView[i].Get())
            (view->*step)(event);
}

} // namespace Zulmar
