#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{
class Button;
class Slider;
class Text;
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace Zulmar
{

class FileDownLoad;

/// What the player sees from launch until the game is entered: a video, a progress bar with its status line, and
/// one dialog at a time. It is no form of the form service, because it shows before any resource can be loaded;
/// GameEntry::StartupForm makes it from a packaged template.
///
///     GameEntry::StartupForm()->ShowDialog(question, {this, &Check::Retry}, ProcedureTools::QuitGame, yes, no);
///
/// Main thread only, which the callbacks of a FileDownLoad are not.
class UpdateResourceForm final : public Engine::SceneComponent
{
public:
    // Each of these hides the dialog, and sets the bar and the status line for one stage of the start-up.
    void Preload();
    void InitResources();
    void CheckLocalResource();
    void CheckVersion();
    void UpdateVersion();
    void CheckResource();
    void ShowUpdateResourceProgress(float progress, const std::string& description);
    void ShowReadDataStart();

    /// The bar creeps forward by itself until ShowReadDataStart, whatever `progress` says.
    void ShowReadDataProgress(float progress, const std::string& description);

    /// Replaces the dialog that is open. Button 1 is the right-hand one, and a button without a label is left out.
    /// A click closes the dialog and then runs the button's action, which may open the next.
    void ShowDialog(const std::string& content, Engine::Action OnBtn1, Engine::Action OnBtn2,
                    const std::string& Btn1Text, const std::string& Btn2Text);

    /// ShowDialog, but not within three seconds of the last retry; the spinner shows until then.
    void ShowDialogRetry(const std::string& content, Engine::Action OnBtn1, Engine::Action OnBtn2,
                         const std::string& Btn1Text, const std::string& Btn2Text);

    void SetDialogRootVisible(bool visible);
    void SetProgressBarVisible(bool visible);

    /// The bar together with its background.
    void SetLoadingBarVisible(bool visible);

    void ShowReloginButton(Engine::Action onClickHandler);
    void HideReloginButton();
    void ShowWaiting();
    void HideWaiting();
    void SetRandomTips();
    void SetPackageVersion();

    /// Opens `url` outside the game, unless it is empty.
    void GotoUpdateApp(const std::string& url);

    /// The screen shows nothing of a package's download.
    void ShowDownloadProgress(const FileDownLoad& /*fdl*/) {}

    bool IsOpen() const;

    /// Hides it until the next CheckVersion.
    void Close();

    /// Ends the video and the waits, and drops the actions. Only the first call counts.
    void Dispose();

    /// Plays the first active video player in the form, if any, on the main camera. Its child "Image" is the still
    /// picture, which shows until the video does and when it cannot.
    void PlayVideo();
    void StopVideo(Engine::VideoPlayer& player);
    void ClearVideo(bool isDestroy);
    const std::shared_ptr<Engine::VideoClip>& LoginVideo() const { return m_loginVideo; }

    // Button 1 and the re-login button ignore a click within half a second of the last that either accepted.
    void OnBtn1Click();
    void OnBtn2Click();
    void OnBtnReloginClick();

    void DeclareFields(Engine::Fields& fields) override;

    bool IsPlayVideo = false;
    bool IsPlayVideoFailed = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { Dispose(); }

    void SetStatus(float progress, const std::string& status);
    void SetBar(float progress, const std::string& status);
    void PlaceButtons(bool hasFirst, bool hasSecond);
    bool AcceptClick();
    void CloseDialogAndRun(Engine::Action action);
    Engine::Routine WaitForRetry(Engine::Action showDialog);

    void OnVideoStarted(Engine::VideoPlayer& player);
    void OnVideoError(Engine::VideoPlayer& player, const std::string& message);

    Engine::Ref<Engine::Transform> m_DialogRoot;
    Engine::Ref<Engine::Text> m_ProgressBarText;
    Engine::Ref<Engine::Slider> m_ProgressBarImage;
    Engine::Ref<Engine::SceneObject> m_WaitingDialog; // The spinner. Optional, like the tips and the version.
    Engine::Action m_OnBtn1Click;
    Engine::Action m_OnBtn2Click;
    Engine::Action m_OnBtnReloginClick;
    Engine::Ref<Engine::Button> m_Btn1;
    Engine::Ref<Engine::Button> m_Btn2;
    Engine::Ref<Engine::Text> m_LeftBottomStateText;
    Engine::Ref<Engine::Text> m_DialogContentText;
    Engine::Ref<Engine::Text> m_DialogTipText;
    Engine::Ref<Engine::Text> m_TipsText;
    Engine::Ref<Engine::Text> m_VersionText;
    Engine::Ref<Engine::Button> m_BtnRelogin;
    Engine::RoutineHandle _routine; // The wait before a retry dialog.
    Engine::RoutineHandle m_stillPictureHide;
    bool _isDisposed = false;
    Engine::Ref<Engine::SceneObject> ProgressBarBg;
    Engine::Ref<Engine::SceneObject> ProgressBar;
    float m_lastProcessTime = 0;
    bool showUpdateResourceProgress = false; // Whether the bar creeps.
    std::shared_ptr<Engine::VideoClip> m_loginVideo;
};

} // namespace Zulmar
