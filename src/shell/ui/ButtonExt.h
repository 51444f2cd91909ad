#pragma once

#include "engine/ui/Button.h"
#include "shell/ui/ButtonExtensionEvent.h"
#include "shell/ui/StateFollowers.h"

namespace Engine
{
class AudioClip;
}

namespace Zulmar
{

/// The game's button: it drops clicks that come too fast, sounds and shrinks when pressed, recolours its labels,
/// and tells listeners of presses and drags. It keeps its drags, so a scroll view around it does not get them.
class ButtonExt : public Engine::Button, public Engine::DragHandler, public StateFollowers
{
public:
    ButtonExtensionEvent& onBeginDrag() { return m_onBeginDrag; }
    ButtonExtensionEvent& onDrag() { return m_onDrag; }
    ButtonExtensionEvent& onEndDrag() { return m_onEndDrag; }
    ButtonExtensionEvent& onPointUp() { return m_onPointUp; }
    ButtonExtensionEvent& onPointDown() { return m_onPointDown; }

    /// Of the five lists above. Those of onClick stay.
    void RemoveAllListeners();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override { m_onDrag.Invoke(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { m_onEndDrag.Invoke(event); }
    void OnBeginDrag(const Engine::PointerEvent& event) override { m_onBeginDrag.Invoke(event); }

    void DeclareFields(Engine::Fields& fields) override;

    /// Only its file's name counts: a click plays the game's sound of that name.
    std::shared_ptr<Engine::AudioClip> soundClip;

    /// The least game time between accepted clicks, in seconds. What is no number counts as 0.
    std::string btnClickInterval = "0.5";

    /// Whether it shrinks while pressed.
    bool isPlayBtnAnima = false;

    /// The scale it returns to, taken at its first frame.
    Engine::Vector3 btnLocalScale{1};

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    void PlayClickSound() const;

    float m_LastClickTimer = 0;
    ButtonExtensionEvent m_onBeginDrag;
    ButtonExtensionEvent m_onDrag;
    ButtonExtensionEvent m_onEndDrag;
    ButtonExtensionEvent m_onPointUp;
    ButtonExtensionEvent m_onPointDown;
};

} // namespace Zulmar
