/*
 * Gives storage to the static members of GameEntry and sets the configuration back when the game
 * restarts. The service slots are left to empty themselves, while the plain values outlive a scene
 * and so need ResetConfiguration. A hook object at the end hands that function to the engine. A
 * new configuration member needs a definition here and a place in the reset as well, or it carries
 * its old value into the next run.
 */
#include "engine/base/RestartHook.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

using Engine::Ref;

// These need no reset: they read as empty once their scene is gone.
Ref<GameEntry> GameEntry::Instance;
Ref<Framework::BaseService> GameEntry::Base;
Ref<Framework::DataNodeService> GameEntry::DataNode;
Ref<Framework::DataTableService> GameEntry::DataTable;
Ref<Framework::DownloadService> GameEntry::Download;
Ref<Framework::EntityService> GameEntry::Entity;
Ref<Framework::EventService> GameEntry::Event;
Ref<Framework::FsmService> GameEntry::Fsm;
Ref<Framework::ObjectPoolService> GameEntry::ObjectPool;
Ref<Framework::ProcedureService> GameEntry::Procedure;
Ref<Framework::ResourceService> GameEntry::Resource;
Ref<Framework::SceneService> GameEntry::Scene;
Ref<Framework::SettingService> GameEntry::Setting;
Ref<Framework::SoundService> GameEntry::Sound;
Ref<Framework::UIService> GameEntry::UI;
Ref<Framework::WebRequestService> GameEntry::WebRequest;
Ref<Framework::ConfigService> GameEntry::Config;
Ref<PlatformComponent> GameEntry::Platform;
Ref<HotfixLoaderComponent> GameEntry::HotfixLoader;
Ref<UpdateBeatComponent> GameEntry::UpdateBeat;
Ref<InstancePoolComponent> GameEntry::InstancePool;
Ref<Network::NetworkComponent> GameEntry::Network;
Ref<SDKComponent> GameEntry::SDK;
Ref<DynamicSpriteLoaderComponent> GameEntry::DynamicSpriteLoader;
Ref<Engine::Camera> GameEntry::UICamera;
Ref<SceneCameraController> GameEntry::CameraController;

// Values without an initialiser start at zero, false or empty, because static storage is zeroed
// before constructors run. This is what lets the reset use {} for them.
bool GameEntry::IsDebug;
bool GameEntry::IsVerify;
std::string GameEntry::PackageName;
std::string GameEntry::AppVersion;
std::string GameEntry::VerifyVersion;
int GameEntry::Channel;
std::string GameEntry::ChannelCode;
LoadResourceType GameEntry::ResourceType;
bool GameEntry::UsePackedResource = true;
bool GameEntry::IsEnterGame;
VersionInfo GameEntry::LocalVersionInfo;
VersionInfo GameEntry::RemoteVersionInfo;
std::optional<BuildInfoBackground> GameEntry::BackgroundBuildInfo;
std::atomic<bool> GameEntry::ShowAllLog;
ServerData GameEntry::CurServerData;
Engine::ScreenOrientation GameEntry::CurOrientation;
Engine::Action GameEntry::ScreenOrientationChanged;
ZLLoadType GameEntry::DataLoadType;
bool GameEntry::IsUseGuide;
int GameEntry::InitGuideChapter;
int GameEntry::InitGuideID;
bool GameEntry::IsUseSDK;
bool GameEntry::IsShowGiveMoney;
bool GameEntry::IsUnlockAllFunction;
bool GameEntry::IsUseTestProtocolModel;
bool GameEntry::IsOpenNotice;

namespace
{

void ResetConfiguration()
{
    using G = GameEntry;
    // Assigns {} to each argument in turn. For a record this brings back its member defaults, not
    // just zeros: LocalVersionInfo gets GameVersion "0.0.0" again, so HasGameVersion() answers
    // false.
    const auto reset = [](auto&... values) { ((values = {}), ...); };
    reset(G::IsDebug, G::IsVerify, G::PackageName, G::AppVersion, G::VerifyVersion, G::Channel, G::ChannelCode,
          G::ResourceType, G::IsEnterGame, G::LocalVersionInfo, G::RemoteVersionInfo, G::BackgroundBuildInfo,
          G::CurServerData, G::CurOrientation, G::ScreenOrientationChanged, G::DataLoadType, G::IsUseGuide,
          G::InitGuideChapter, G::InitGuideID, G::IsUseSDK, G::IsShowGiveMoney, G::IsUnlockAllFunction,
          G::IsUseTestProtocolModel, G::IsOpenNotice);
    // Set apart from the list because it starts as true, and {} would turn it false.
    G::UsePackedResource = true;
    G::ShowAllLog = false;
}

// Defined after the values it resets, since objects within one source file are constructed in the
// order of their definitions.
const Engine::RestartHook s_resetConfiguration(ResetConfiguration);

} // namespace
} // namespace Zulmar
