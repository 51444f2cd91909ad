/*
 * Drives the start-up screen: the status line and bar, one dialog, a waiting spinner and a
 * background video. The stage methods go through SetStatus, which closes the dialog, while
 * ShowDialog opens it and then resets the bar directly. Accepted clicks stamp m_lastProcessTime,
 * which both filters double clicks and sets how long ShowDialogRetry waits. The video hides the
 * bar until it has started or failed, and its callbacks switch the still picture to match. OnWake
 * needs the declared fields to be bound, and Dispose ends the routines and the video before the
 * actions are dropped.
 */
#include "shell/startup/UpdateResourceForm.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/core/ScreenDefinition.h"
#include "shell/localisation/Localization.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(UpdateResourceForm);

namespace
{

constexpr float LeastClickGap = 0.5f;
constexpr float LeastRetryGap = 3;
constexpr float CreepPerSecond = 0.5f;
constexpr float PairedButtonX = 200;

std::string ScreenText(const std::string& key)
{
    return Localization::GetString(key, true);
}

// The button needs a child named "Text" that carries a Text component, since neither lookup is
// checked.
void SetButtonLabel(const Button& button, const std::string& label)
{
    button.Owner().Find("Text")->GetComponent<Text>()->SetText(label);
}

void PlaceButton(const Button& button, bool shown, float x)
{
    button.Owner().SetActive(shown);
    const Vector3 position = button.GetTransform().LocalPosition();
    if (shown)
        button.GetTransform().SetLocalPosition({x, position.y, position.z});
}

void ShowStillPicture(const VideoPlayer& player, bool shown)
{
    if (const Ref<SceneObject> still = player.Owner().Find("Image"))
        still->SetActive(shown);
}

/// Cuts it as the video is cut, so that nothing jumps when the one gives way to the other.
void FitStillPicture(const VideoPlayer& player, Vector2 formSize)
{
    const Ref<SceneObject> still = player.Owner().Find("Image");
    const Ref<Image> image = still ? still->GetComponent<Image>() : nullptr;
    if (!image || !image->GetSprite() || !image->GetSprite()->texture)
        return;
    const Vector2 size = image->GetSprite()->rect.Size();
    still->GetRect()->SetSize(size * glm::max(formSize.x / size.x, formSize.y / size.y));
}

// Takes the player by value, because the routine goes on after its caller has returned. The second
// look at the player matters too: if it was destroyed or stopped during the half second, the
// picture has to stay.
Routine HideStillPictureSoon(Ref<VideoPlayer> player)
{
    co_await WaitSeconds{0.5f};
    if (player && player->IsPlaying())
        ShowStillPicture(*player, false);
}

} // namespace

void UpdateResourceForm::Preload()
{
    SetStatus(1, "");
}

void UpdateResourceForm::InitResources()
{
    SetStatus(1, "");
}

void UpdateResourceForm::CheckLocalResource()
{
    SetStatus(0, ScreenText("Update_1"));
    SetProgressBarVisible(false);
}

void UpdateResourceForm::CheckVersion()
{
    // Undoes Close, which deactivates the whole object.
    Owner().SetActive(true);
    SetStatus(0, ScreenText("Update_14"));
}

void UpdateResourceForm::UpdateVersion()
{
    SetStatus(0, ScreenText("Update_15"));
}

void UpdateResourceForm::CheckResource()
{
    SetStatus(0, ScreenText("Update_16"));
}

void UpdateResourceForm::ShowUpdateResourceProgress(float progress, const std::string& description)
{
    SetStatus(progress, description);
}

void UpdateResourceForm::ShowReadDataStart()
{
    SetStatus(0, "");
    showUpdateResourceProgress = false;
}

void UpdateResourceForm::ShowReadDataProgress(float /*progress*/, const std::string& description)
{
    // Passes the bar's own value back, so only the text changes and the creeping in OnFrame is not
    // reset.
    SetStatus(m_ProgressBarImage->Value(), description);
    showUpdateResourceProgress = true;
}

void UpdateResourceForm::ShowDialog(const std::string& content, Action OnBtn1, Action OnBtn2,
                                    const std::string& Btn1Text, const std::string& Btn2Text)
{
    SetDialogRootVisible(true);
    // SetStatus would not do here, as it would hide the dialog that was just opened.
    SetBar(0, "");
    // The texts may hold these escapes as six typed characters, which are turned into the real
    // wide space and plain space.
    m_DialogContentText->SetText(ReplaceAll(ReplaceAll(content, "\\u3000", "\u3000"), "\\u0020", " "));
    m_DialogTipText->SetText(ScreenText("Update_28"));
    m_OnBtn1Click = std::move(OnBtn1);
    m_OnBtn2Click = std::move(OnBtn2);
    SetButtonLabel(*m_Btn1, Btn1Text);
    SetButtonLabel(*m_Btn2, Btn2Text);
    PlaceButtons(!Btn1Text.empty(), !Btn2Text.empty());
}

void UpdateResourceForm::ShowDialogRetry(const std::string& content, Action OnBtn1, Action OnBtn2,
                                         const std::string& Btn1Text, const std::string& Btn2Text)
{
    // Ends a wait that is still running, so that two failures in a row open one dialog, the later
    // one.
    StopRoutine(_routine);
    // The lambda copies the texts and actions, because the references passed in may be gone when
    // the wait ends.
    _routine = StartRoutine(WaitForRetry([=, this] { ShowDialog(content, OnBtn1, OnBtn2, Btn1Text, Btn2Text); }));
}

void UpdateResourceForm::SetDialogRootVisible(bool visible)
{
    m_DialogRoot->Owner().SetActive(visible);
}

void UpdateResourceForm::SetProgressBarVisible(bool visible)
{
    ProgressBar->SetActive(visible);
}

void UpdateResourceForm::SetLoadingBarVisible(bool visible)
{
    ProgressBar->SetActive(visible);
    ProgressBarBg->SetActive(visible);
}

void UpdateResourceForm::ShowReloginButton(Action onClickHandler)
{
    m_BtnRelogin->Owner().SetActive(true);
    m_OnBtnReloginClick = std::move(onClickHandler);
}

void UpdateResourceForm::HideReloginButton()
{
    m_BtnRelogin->Owner().SetActive(false);
}

void UpdateResourceForm::ShowWaiting()
{
    if (!m_WaitingDialog)
        return;
    // The spinner's own id marks its tween, so a repeated call replaces the turning and does not
    // add a second one.
    Tween::KillById(m_WaitingDialog.Id());

    // From where the last wait left it, each turn would be shorter and slower than the one before.
    Transform& spinner = m_WaitingDialog->GetTransform();
    spinner.SetEulerAngles({});
    Tween::Rotate(spinner, {0, 0, 180}, 5).LoopForever().SetEasing(Easing::Linear).SetId(m_WaitingDialog.Id());
    m_WaitingDialog->SetActive(true);
}

void UpdateResourceForm::HideWaiting()
{
    if (!m_WaitingDialog)
        return;
    Tween::KillById(m_WaitingDialog.Id());
    m_WaitingDialog->SetActive(false);
}

void UpdateResourceForm::SetRandomTips()
{
    if (m_TipsText)
        m_TipsText->SetText(ScreenText("LoadingTips31"));
}

void UpdateResourceForm::SetPackageVersion()
{
    if (!m_VersionText)
        return;
    const std::string app = GameEntry::AppVersion.empty() ? "0.0.0" : GameEntry::AppVersion;
    // The resource version becomes the last part: 1.2.0 with resource version 57 reads 1.2.0.57.
    // Until a local record has been read, that part is empty.
    const std::string resources =
        GameEntry::HasReadLocalVersion() ? std::to_string(GameEntry::LocalVersionInfo.InternalResourceVersion) : "";
    m_VersionText->SetText(Format("{0}.{1}", app, resources));
}

void UpdateResourceForm::GotoUpdateApp(const std::string& url)
{
    if (!url.empty())
        Device::Current().openUrl(url);
}

bool UpdateResourceForm::IsOpen() const
{
    return Owner().ActiveSelf();
}

void UpdateResourceForm::Close()
{
    GMDebug::Log("[UpdateResorceForm] Close()");
    Owner().SetActive(false);
}

void UpdateResourceForm::Dispose()
{
    // OnDestroyed calls this as well, so an earlier explicit call must turn the second into a
    // no-op.
    if (std::exchange(_isDisposed, true))
        return;
    GMDebug::Log("[UpdateResorceForm] Dispose()");
    // A wait left running would later open a dialog on a form that has been disposed of.
    StopRoutine(_routine);
    StopRoutine(m_stillPictureHide);
    ClearVideo(true);
    m_OnBtn1Click = m_OnBtn2Click = m_OnBtnReloginClick = nullptr;
}

void UpdateResourceForm::PlayVideo()
{
    const Ref<VideoPlayer> player = Owner().GetComponentInChildren<VideoPlayer>();
    if (!player)
        return;
    // Hidden only once a player is found, because the callbacks that show the bar again come from
    // that player.
    SetLoadingBarVisible(false);
    player->output = VideoOutput::NearPlane;
    player->camera = GameEntry::MainCamera();
    player->alpha = 1;
    // Both handlers are added before Play, so that a start or an error it reports at once is not
    // missed.
    player->onStarted.Add({this, &UpdateResourceForm::OnVideoStarted});
    player->onError.Add({this, &UpdateResourceForm::OnVideoError});
    player->Play();
    // The form keeps its own hold on the clip, since StopVideo takes it from the player.
    m_loginVideo = player->clip;
    IsPlayVideo = true;
}

void UpdateResourceForm::StopVideo(VideoPlayer& player)
{
    player.Stop();
    player.clip = nullptr;
    player.onStarted.Remove({this, &UpdateResourceForm::OnVideoStarted});
    player.onError.Remove({this, &UpdateResourceForm::OnVideoError});
    player.SetEnabled(false);
}

void UpdateResourceForm::ClearVideo(bool isDestroy)
{
    const Ref<VideoPlayer> player = Owner().GetComponentInChildren<VideoPlayer>();
    if (!player)
        return;
    StopVideo(*player);
    m_loginVideo = nullptr;
    if (isDestroy)
        player->Owner().DestroyNow();
}

void UpdateResourceForm::OnBtn1Click()
{
    if (AcceptClick())
        CloseDialogAndRun(m_OnBtn1Click);
}

// Does not go through AcceptClick, so this button also leaves the time stamp alone and does not
// delay a later retry dialog.
void UpdateResourceForm::OnBtn2Click()
{
    CloseDialogAndRun(m_OnBtn2Click);
}

void UpdateResourceForm::OnBtnReloginClick()
{
    if (AcceptClick())
        m_OnBtnReloginClick();
}

void UpdateResourceForm::DeclareFields(Fields& fields)
{
    fields.Add("m_DialogRoot", m_DialogRoot).Add("m_DialogContentText", m_DialogContentText);
    fields.Add("m_DialogTipText", m_DialogTipText).Add("m_Btn1", m_Btn1).Add("m_Btn2", m_Btn2);
    fields.Add("ProgressBarBg", ProgressBarBg).Add("ProgressBar", ProgressBar);
    fields.Add("m_ProgressBarText", m_ProgressBarText).Add("m_ProgressBarImage", m_ProgressBarImage);
    fields.Add("m_LeftBottomStateText", m_LeftBottomStateText).Add("m_TipsText", m_TipsText);
    fields.Add("m_VersionText", m_VersionText).Add("m_WaitingDialog", m_WaitingDialog);
    fields.Add("m_BtnRelogin", m_BtnRelogin);
}

// The buttons and the dialog root are used here unchecked, so they must be bound by now. The
// spinner, the tips and the version text may be absent.
void UpdateResourceForm::OnWake()
{
    m_Btn2->onClick.Add({this, &UpdateResourceForm::OnBtn2Click});
    m_Btn1->onClick.Add({this, &UpdateResourceForm::OnBtn1Click});
    m_BtnRelogin->onClick.Add({this, &UpdateResourceForm::OnBtnReloginClick});
    HideWaiting();
    SetDialogRootVisible(false);
    SetRandomTips();
    SetPackageVersion();
    PlayVideo();
    Owner().GetRect()->SetAnchors({0, 0}, {1, 1});
}

void UpdateResourceForm::OnFirstFrame()
{
    // Keeps the design width on screens at least as tall in proportion as the design, and the
    // design height on wider ones. The other side follows from the screen's rate of height to
    // width, so the form is never smaller than the design in either direction.
    const float rate = ScreenDefinition::ScreenRate();
    const Vector2 size = rate >= ScreenDefinition::DevelopRate
                             ? Vector2(ScreenDefinition::DevelopWidth, ScreenDefinition::DevelopWidth * rate)
                             : Vector2(ScreenDefinition::DevelopHeigh / rate, ScreenDefinition::DevelopHeigh);
    Owner().GetRect()->SetSizeDelta(size);

    // Puts the background on the bottom edge, counted from the centre. With a form height of 1920
    // and a background height of 100, y is -910, and the bar goes 32 lower, to -942.
    const float y = (ProgressBarBg->GetRect()->SizeDelta().y - size.y) / 2;
    ProgressBarBg->GetTransform().SetLocalPosition({0, y, 0});
    ProgressBar->GetTransform().SetLocalPosition({0, y - 32, 0});
    if (const Ref<VideoPlayer> player = Owner().GetComponentInChildren<VideoPlayer>())
        FitStillPicture(*player, size);
}

void UpdateResourceForm::OnFrame()
{
    // The step follows the frame time, so the speed does not depend on the frame rate: a frame of
    // 0.02 seconds adds 0.01.
    if (showUpdateResourceProgress)
        m_ProgressBarImage->SetValue(m_ProgressBarImage->Value() + CreepPerSecond * Time::DeltaTime());
}

void UpdateResourceForm::SetStatus(float progress, const std::string& status)
{
    SetDialogRootVisible(false);
    SetBar(progress, status);
}

void UpdateResourceForm::SetBar(float progress, const std::string& status)
{
    m_ProgressBarText->SetText(status);
    m_LeftBottomStateText->SetText("");
    m_ProgressBarImage->SetValue(progress);
}

void UpdateResourceForm::PlaceButtons(bool hasFirst, bool hasSecond)
{
    if (!hasFirst && !hasSecond)
        return;
    // Two buttons stand at 200 and -200, with the first on the right; a single one is centred at
    // 0.
    const float x = hasFirst && hasSecond ? PairedButtonX : 0;
    PlaceButton(*m_Btn1, hasFirst, x);
    PlaceButton(*m_Btn2, hasSecond, -x);
}

// A refused click leaves the stamp alone, so rapid clicking does not extend the half second. With
// a click accepted at 10.0, those at 10.2 and 10.4 are refused and one at 10.5 passes.
bool UpdateResourceForm::AcceptClick()
{
    if (Time::GameTime() - m_lastProcessTime < LeastClickGap)
        return false;
    m_lastProcessTime = Time::GameTime();
    return true;
}

// Takes the action by value, because it may call ShowDialog, which overwrites the stored actions
// while this one is still running. The dialog is closed first, or a dialog opened by the action
// would be hidden again.
void UpdateResourceForm::CloseDialogAndRun(Action action)
{
    SetDialogRootVisible(false);
    action();
}

Routine UpdateResourceForm::WaitForRetry(Action showDialog)
{
    ShowWaiting();
    // Looks once a second, so the wait can run past three seconds. After a click at 10.0 and a
    // failure at 10.4, the looks at 11.4 and 12.4 are too early, and the dialog opens at about
    // 13.4.
    while (Time::GameTime() - m_lastProcessTime < LeastRetryGap)
        co_await WaitSeconds{1};
    HideWaiting();
    showDialog();
}

void UpdateResourceForm::OnVideoStarted(VideoPlayer& player)
{
    // Removes itself, so the handler runs once for each PlayVideo.
    player.onStarted.Remove({this, &UpdateResourceForm::OnVideoStarted});
    GMDebug::Log("[UpdateResourceForm] play loading video, OnVideoStarted !!!");
    // The handle is kept so that Dispose can cancel the delayed hiding.
    if (player.IsPlaying())
        m_stillPictureHide = StartRoutine(HideStillPictureSoon(&player));
    SetLoadingBarVisible(true);
}

void UpdateResourceForm::OnVideoError(VideoPlayer& player, const std::string& message)
{
    GMDebug::Log("[UpdateResourceForm] play loading video, OnVideoPlayer_errorReceived !!! msg=" + message);
    ShowStillPicture(player, true);
    IsPlayVideoFailed = true;
    // PlayVideo hid the bar, and a video that fails before it starts would otherwise leave it
    // hidden.
    SetLoadingBarVisible(true);
    StopVideo(player);
}

} // namespace Zulmar
