#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Device.h"
#include "framework/core/Service.h"
#include "framework/resource/ResourceLoadType.h"
#include "shell/core/Records.h"

#include <atomic>
#include <optional>

namespace Engine
{
class Camera;
} // namespace Engine

namespace Framework
{
class BaseService;
class ConfigService;
class DataNodeService;
class DataTableService;
class DownloadService;
class EntityService;
class EventService;
class FsmService;
class ObjectPoolService;
class ProcedureService;
class ResourceService;
class SceneService;
class SettingService;
class SoundService;
class UIService;
class WebRequestService;
} // namespace Framework

namespace Zulmar
{

class DynamicSpriteLoaderComponent;
class HotfixLoaderComponent;
class IgnoreClickForm;
class InstancePoolComponent;
class PlatformComponent;
class SceneCameraController;
class SDKComponent;
class UpdateBeatComponent;
class UpdateResourceForm;

namespace Network
{
class NetworkComponent;
}

/// How the package's resources are stored.
using LoadResourceType = Framework::ResourceLoadType;

/// The form that data tables are loaded in.
enum class ZLLoadType
{
    Text,
    Bytes
};

constexpr std::string_view EnumNames(ZLLoadType)
{
    return "Text Bytes";
}

/// The boot component, and the registry through which the shell and the hot-update module reach everything.
///
///     GameEntry::InstancePool->Spawn(path, onReady, 0, 30, true);
///
/// Include the header of the service you use; this one only names them. The registry and the configuration are
/// filled in the component's first frame, so it must come before the services in its scene, and nothing may use
/// them while it merely wakes. A restart puts every static member back to its first value. Main thread only.
class GameEntry final : public Engine::SceneComponent
{
public:
    /// The packaged text "GameConfig".
    struct GameConfigurationData
    {
        int SeverIpIdx = 0;
        bool UseSdk = false;
        bool UseGuide = false;
        int Channel = 0;
        std::string ChannelCode;
        int ResourceMode = 0; ///< 1 package, 2 updatable, 3 updatable while playing; 0 counts as 2.
        int ResourceType = 0;
        bool ShowAllLog = false;
        bool ShowReporter = false;
        int DebugOrRelease = 0;
        std::string APPVersion;
        std::string VerifyVersion;
        bool ShowGiveMoney = false;
        bool UnlockAllFunction = false;
        bool UseTestProtocolModel = false;

        void DeclareFields(Engine::Fields& fields);
    };

    /// For the hot-update module; the shell neither fills nor reads it.
    struct VersionData
    {
        std::string APPVersion;
        std::string JenkinsBuildID;
        std::string GameVersion;
        std::string ResourceVersion;
    };

    static Engine::Ref<GameEntry> Instance;

    // The framework's services. One that the scene lacks stays empty.
    static Engine::Ref<Framework::BaseService> Base;
    static Engine::Ref<Framework::DataNodeService> DataNode;
    static Engine::Ref<Framework::DataTableService> DataTable;
    static Engine::Ref<Framework::DownloadService> Download;
    static Engine::Ref<Framework::EntityService> Entity;
    static Engine::Ref<Framework::EventService> Event;
    static Engine::Ref<Framework::FsmService> Fsm;
    static Engine::Ref<Framework::ObjectPoolService> ObjectPool;
    static Engine::Ref<Framework::ProcedureService> Procedure;
    static Engine::Ref<Framework::ResourceService> Resource;
    static Engine::Ref<Framework::SceneService> Scene;
    static Engine::Ref<Framework::SettingService> Setting;
    static Engine::Ref<Framework::SoundService> Sound;
    static Engine::Ref<Framework::UIService> UI;
    static Engine::Ref<Framework::WebRequestService> WebRequest;
    static Engine::Ref<Framework::ConfigService> Config;

    // The game's services.
    static Engine::Ref<PlatformComponent> Platform;
    static Engine::Ref<HotfixLoaderComponent> HotfixLoader;
    static Engine::Ref<UpdateBeatComponent> UpdateBeat;
    static Engine::Ref<InstancePoolComponent> InstancePool;
    static Engine::Ref<Zulmar::Network::NetworkComponent> Network;
    static Engine::Ref<SDKComponent> SDK;
    static Engine::Ref<DynamicSpriteLoaderComponent> DynamicSpriteLoader;
    static Engine::Ref<Engine::Camera> UICamera;
    static Engine::Ref<SceneCameraController> CameraController;

    /// The engine's main camera, remembered until it is destroyed.
    static Engine::Ref<Engine::Camera> MainCamera();

    /// Parks the main camera far away from everything.
    static void ResetMainCamera();

    /// The start-up screen, made on first use. Once the game is entered there is none.
    static Engine::Ref<UpdateResourceForm> StartupForm();
    static void RemoveUpdateResourceForm();

    /// The input blocker, made on first use. It blocks until it is hidden.
    static Engine::Ref<Zulmar::IgnoreClickForm> IgnoreClickForm();

    /// For the hot-update module, when its own screens are ready: removes the start-up screen for this run.
    static void EnterGame(Engine::Action onEnterGameCallback);

    /// A dialog of the start-up screen, so it does nothing once the game is entered.
    static void ShowExitDialog(const std::string& content, const std::string& confirm, const std::string& cancel,
                               Engine::Action confirmAction);

    /// Asks the player whether to quit.
    static void DefaultExitAction();

    /// Tells the game server how far the player has come. Nobody learns whether it arrived.
    void StepLog(const std::string& step, const std::string& account, const std::string& channel) const;

    // The configuration.
    static bool IsDebug;
    static bool IsVerify; ///< A review build. Derived at start-up; the verify check has the last word.
    static std::string PackageName;
    static std::string AppVersion;
    static std::string VerifyVersion;
    static int Channel;
    static std::string ChannelCode;
    static LoadResourceType ResourceType;
    static bool UsePackedResource;
    static bool IsEnterGame;
    static VersionInfo LocalVersionInfo;
    static VersionInfo RemoteVersionInfo; ///< Without a game version until it is fetched.
    static std::optional<BuildInfoBackground> BackgroundBuildInfo;
    static std::atomic<bool> ShowAllLog; ///< Any thread may read it.
    static ServerData CurServerData;
    static Engine::ScreenOrientation CurOrientation;
    static Engine::Action ScreenOrientationChanged;
    static ZLLoadType DataLoadType;

    // The component's switches as they stood at the end of start-up.
    static bool IsUseGuide;
    static int InitGuideChapter;
    static int InitGuideID;
    static bool IsUseSDK;
    static bool IsShowGiveMoney;
    static bool IsUnlockAllFunction;
    static bool IsUseTestProtocolModel;
    static bool IsOpenNotice;

    /// Ends the module, the SDK, the sprites, the streams and the framework, in that order. It runs once for each
    /// start-up, with the type first asked for.
    static void Shutdown(Framework::ShutdownType shutdownType);

    /// Replaces the local version file with LocalVersionInfo, atomically. Throws Engine::IoError.
    static void SaveVersionInfo();

    /// A file that cannot be read is logged and counts as missing. RemoteVersionInfo starts afresh too.
    static void ReadVersionInfo();
    static bool HasReadLocalVersion();

    /// Only an editor could load this way, and there is none: it answers nothing.
    static Engine::Ref<Engine::SceneObject> HotfixLoadEditorAsset(const std::string& assetPath);

    /// Switches the game's log, and the engine's with it.
    void ChangeShowAllLog(bool value);

    void DeclareFields(Engine::Fields& fields) override;

    // Set in the scene. Outside editor resource mode GameConfig overwrites those it has.
    bool UseGuide = false;
    int UseGuideChapter = 0;
    int UseGuideID = 0;
    bool UseSDK = false;
    bool ShowGiveMoney = false;
    bool UnlockAllFunction = false;
    bool UseTestProtocolModel = false;
    bool OpenNotice = true;
    int serverSelectIndex = 0;
    Engine::SystemLanguage language = Engine::SystemLanguage::ChineseSimplified;
    ZLLoadType loadType = ZLLoadType::Text;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

    void InitConfigComponents();
    void InitGameConfigData();
    void ApplyGameConfig(const GameConfigurationData& config);
    void DefaultConfiguration();
    void SelectServer() const;
    void InitCustom() const;

    // These reach into the folders above this one, and are in GameEntryWiring.cpp.
    void OnEnabled() override;
    void OnDisabled() override;
    static void InitBuiltinComponents();
    void InitCustomComponents() const;
    void InitSDKCustom() const;
    void ShutDownGameServices();

    /// With the operations on the start-up screens, in startup/GameEntryScreens.cpp.
    static void DetectExit();
    static void PrefetchStartupForm();

    bool m_ShowAllLog = true;
    bool m_isShutDown = false;
};

} // namespace Zulmar
