/*
 * Adds listeners, a press animation, a click sound and a click interval to the engine's button.
 * Each pointer override also calls the base class, except for a click that comes too soon, which
 * stops before it. The scale taken at the first frame is the base of both press and release, so
 * repeated presses do not add up.
 */
#include "shell/ui/ButtonExt.h"

#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "engine/media/AudioClip.h"
#include "framework/sound/SoundService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/core/GameEntry.h"
#include "shell/ui/ButtonScale.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(ButtonExt);

void ButtonExt::RemoveAllListeners()
{
    for (ButtonExtensionEvent* const list : {&m_onBeginDrag, &m_onDrag, &m_onEndDrag, &m_onPointUp, &m_onPointDown})
        list->RemoveAllListeners();
}

void ButtonExt::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    m_onPointDown.Invoke(event);
    // The target comes from the stored scale, not the current one: a button of scale 1 goes to 0.8
    // even if pressed again halfway back.
    if (isPlayBtnAnima)
        ButtonScale::ScaleTo(GetTransform(), btnLocalScale * ButtonScale::PressedScale);
}

void ButtonExt::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    m_onPointUp.Invoke(event);
    if (isPlayBtnAnima)
        ButtonScale::ScaleTo(GetTransform(), btnLocalScale);
}

void ButtonExt::OnPointerClick(const PointerEvent& event)
{
    // A dropped click does not restart the interval. With 0.5 and a click accepted at 10.0, one at
    // 10.3 is dropped and one at 10.6 accepted.
    if (Time::GameTime() - m_LastClickTimer < ParseFloat(btnClickInterval).value_or(0))
        return;
    PlayClickSound();
    Button::OnPointerClick(event);
    m_LastClickTimer = Time::GameTime();
}

void ButtonExt::PlayClickSound() const
{
    // Without a clip or a sound service the click is silent but still counts.
    if (!soundClip || !GameEntry::Sound)
        return;
    std::string_view name = FileName(soundClip->name);
    name.remove_suffix(FileExtension(name).size());
    GameEntry::Sound->PlaySound(AssetUtility::GetSoundAsset(name, "mp3"), "Sound");
}

void ButtonExt::OnFirstFrame()
{
    Button::OnFirstFrame();
    btnLocalScale = GetTransform().LocalScale();
}

void ButtonExt::OnDestroyed()
{
    // The press animation may still be running, and it must not outlive the transform it moves.
    Tween::KillByTarget(GetTransform());
    RemoveAllListeners();
    Button::OnDestroyed();
}

void ButtonExt::DoStateTransition(SelectionState state, bool instant)
{
    Button::DoStateTransition(state, instant);
    // The labels and outlines follow the same state as the button itself.
    PassOnState(Owner(), state);
}

void ButtonExt::DeclareFields(Fields& fields)
{
    Button::DeclareFields(fields);
    fields.Add("soundClip", soundClip)
        .Add("btnClickInterval", btnClickInterval)
        .Add("isPlayBtnAnima", isPlayBtnAnima)
        .Add("texts", texts)
        .Add("outlines", outlines);
}

} // namespace Zulmar
