/*
 * Boots the game's shell, holds its global state and shuts it down. OnWake clears the service
 * slots, and OnFirstFrame then runs the initialisers in a fixed order: the package configuration
 * with its key, the local version file, the game configuration, and last the copies of the
 * component's fields into statics that other code reads. Much of the state is static, so it
 * outlives a single component. Shutdown may be asked for from several places but takes effect once
 * for each instance.
 */
#include "shell/core/GameEntry.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "engine/media/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/BaseService.h"
#include "framework/resource/ResourceService.h"
#include "framework/web/WebRequestService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GMNotification.h"
#include "shell/core/GameResourceScheme.h"
#include "shell/core/PlatformComponent.h"
#include "shell/core/ResourceUtility.h"
#include "shell/core/Utility.h"
#include "shell/core/XorStream.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(GameEntry);
ENGINE_REGISTER_TYPE(PlatformComponent);

namespace
{

constexpr std::size_t VersionKeyLength = 16;

std::string LoadConfigText(const std::string& name)
{
    // Uses Base unchecked, so it must not run before InitConfigComponents has made sure that Base
    // is set.
    return ResourceUtility::LoadResourceText(name, !GameEntry::Base->EditorResourceMode());
}

Utility::PackageConfigInfo ReadPackageConfig()
{
    try
    {
        return ReadRecord<Utility::PackageConfigInfo>(LoadConfigText("PackageConfig"), "PackageConfig");
    }
    catch (const Error&)
    {
        // The detailed cause goes to the log here; the new error carries just a fixed text, which
        // OnFirstFrame turns into a fatal one.
        LogCurrentError("The package configuration cannot be read");
        throw Error("can not load package data json file.");
    }
}

std::string VersionFilePath()
{
    return Application::Current().DataFolder() + "/" + Utility::Resource::VersionName();
}

void LogLocalVersion(std::string_view pattern)
{
    Log::Info(
        Format(pattern, GameEntry::LocalVersionInfo.GameVersion, GameEntry::LocalVersionInfo.InternalResourceVersion));
}

std::string LocalTimeText()
{
    using namespace std::chrono;
    // Cut to whole seconds, then split at midnight into date and time of day. The text puts the
    // month first and pads to two digits, so 7 March at 9:05:02 starts with 03/07 and ends with
    // 09:05:02.
    const local_seconds now = floor<seconds>(Device::Current().LocalNow());
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    return Format("{0:D2}/{1:D2}/{2} {3:D2}:{4:D2}:{5:D2}", unsigned(date.month()), unsigned(date.day()),
                  int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

// A scene may keep it switched off among its roots, where Scene::Find would pass it over.
Ref<SceneObject> FindReporter()
{
    const auto root = std::ranges::find(Scene::Roots(), "Reporter", &SceneObject::name);
    return root == Scene::Roots().end() ? Scene::Find("Reporter") : root->get();
}

} // namespace

void GameEntry::GameConfigurationData::DeclareFields(Fields& fields)
{
    // These names are the keys of the GameConfig record, so their spelling has to match the stored
    // text.
    fields.Add("SeverIpIdx", SeverIpIdx).Add("UseSdk", UseSdk).Add("UseGuide", UseGuide);
    fields.Add("Channel", Channel).Add("ChannelCode", ChannelCode);
    fields.Add("ResourceMode", ResourceMode).Add("ResourceType", ResourceType);
    fields.Add("ShowAllLog", ShowAllLog).Add("ShowReporter", ShowReporter).Add("DebugOrRelease", DebugOrRelease);
    fields.Add("APPVersion", APPVersion).Add("VerifyVersion", VerifyVersion);
    fields.Add("ShowGiveMoney", ShowGiveMoney).Add("UnlockAllFunction", UnlockAllFunction);
    fields.Add("UseTestProtocolModel", UseTestProtocolModel);
}

void GameEntry::DeclareFields(Fields& fields)
{
    fields.Add("UseGuide", UseGuide).Add("UseGuideChapter", UseGuideChapter).Add("UseGuideID", UseGuideID);
    fields.Add("UseSDK", UseSDK).Add("ShowGiveMoney", ShowGiveMoney).Add("UnlockAllFunction", UnlockAllFunction);
    fields.Add("UseTestProtocolModel", UseTestProtocolModel).Add("OpenNotice", OpenNotice);
    fields.Add("m_ShowAllLog", m_ShowAllLog).Add("serverSelectIndex", serverSelectIndex);
    fields.Add("language", language).Add("loadType", loadType);
}

Ref<Camera> GameEntry::MainCamera()
{
    static Ref<Camera> cached;
    // Searches again only when the cached reference is empty, so a new main camera is not noticed
    // while the old one still lives.
    if (!cached)
        cached = Camera::Main();
    return cached;
}

void GameEntry::ResetMainCamera()
{
    // Moves the camera far away along x instead of switching it off; without a main camera nothing
    // happens.
    if (const Ref<Camera> camera = MainCamera())
        camera->GetTransform().SetPosition({-10000, 0, 0});
}

void GameEntry::Shutdown(Framework::ShutdownType shutdownType)
{
    // Set first: the module's own shutdown may ask again, and must not turn a restart into a quit. Nor must
    // what is destroyed after the boot component, which has shut down by then.
    if (!Instance || std::exchange(Instance->m_isShutDown, true))
        return;
    // The game's services end first, while the framework's services that they may use are still
    // registered.
    Instance->ShutDownGameServices();
    Framework::ServiceRegistry::Shutdown(shutdownType);
}

void GameEntry::SaveVersionInfo()
{
    // The record is written as text and then encrypted; ReadVersionInfo undoes the two steps in
    // reverse order.
    WriteFileAtomically(VersionFilePath(), AsBytes(Utility::Resource::GetAESString(WriteRecord(LocalVersionInfo))));
    LogLocalVersion("保存本地版本: appVersion={0} resVersion={1}");
}

void GameEntry::ReadVersionInfo()
{
    // Cleared before reading: if the file is missing or any step throws, the assignment below does
    // not happen and the blank version stays.
    LocalVersionInfo = RemoteVersionInfo = {};
    const std::string path = VersionFilePath();
    try
    {
        if (FileExists(path))
            LocalVersionInfo = ReadRecord<VersionInfo>(Utility::Resource::GetDeAESString(ReadTextFile(path)), path);
    }
    catch (const Error&)
    {
        LogCurrentError(Format("The version file '{0}' counts as missing", path));
    }
    LogLocalVersion("读取本地版本: appVersion={0} resVersion={1}");
}

bool GameEntry::HasReadLocalVersion()
{
    return LocalVersionInfo.HasGameVersion();
}

Ref<SceneObject> GameEntry::HotfixLoadEditorAsset(const std::string&)
{
    return nullptr;
}

void GameEntry::StepLog(const std::string& step, const std::string& account, const std::string& channel) const
{
    // The host comes from CurServerData, so SelectServer has to run before the first step is
    // reported.
    WebRequest->Post(Format("http://{0}:6100/api/stepLog", CurServerData.ip),
                     {{"udid", Device::Current().uniqueIdentifier},
                      {"step", step},
                      {"account", account},
                      {"channel", channel},
                      {"package", Application::Current().GetManifest().identifier}});
}

void GameEntry::ChangeShowAllLog(bool value)
{
    // The static flag that GMDebug reads and the component's stored field change together, and the
    // engine's log follows, so its untagged lines obey the switch too.
    ShowAllLog = m_ShowAllLog = value;
    Log::SetFilter(value ? LogLevel::Info : LogLevel::Error);
    Log::SetEnabled(value);
}

void GameEntry::OnWake()
{
    Instance = this;
    const auto empty = [](auto&... slots) { ((slots = nullptr), ...); };
    // The slots are static, so values from an earlier run could remain. Others test them against
    // null: GMNotification checks Event, and InitConfigComponents checks Base and Resource.
    empty(Base, DataNode, DataTable, Download, Entity, Event, Fsm, ObjectPool, Procedure, Resource, Scene, Setting,
          Sound, UI, WebRequest, Config, Network, Platform);
    PrefetchStartupForm();
}

void GameEntry::OnFirstFrame()
{
    Application::Current().analyticsEnabled = false;
    Application::Current().performanceReportingEnabled = false;
    try
    {
        // The order matters: InitConfigComponents throws unless Base and Resource are set by now,
        // and InitCustom copies fields that the game configuration may just have changed.
        InitBuiltinComponents();
        InitConfigComponents();
        InitCustomComponents();
        InitCustom();
        InitSDKCustom();
    }
    catch (const Error& error)
    {
        // Nothing can run on a shell that has half started.
        throw FatalError(error.what());
    }
}

void GameEntry::OnFrame()
{
    // The exchange stores the new orientation and returns the old one, so each change is reported
    // once.
    if (std::exchange(CurOrientation, Device::Current().orientation) != Device::Current().orientation)
        ScreenOrientationChanged();
    DetectExit();
}

void GameEntry::OnApplicationPause(bool paused)
{
    AudioListener::SetPaused(paused);
    GMDebug::LogWarning(paused ? "进入后台" : "返回游戏");
    GMDebug::LogWarning(LocalTimeText());
    // Sent at once, because a queued event would wait for the event service's next step, which may
    // not come until the app is back in front.
    GMNotification::PushNow(Ref(this), GMEventID::OnApplicationPause, paused);
}

void GameEntry::OnDestroyed()
{
    // After a restart through Shutdown this does nothing, since the flag is already set; otherwise
    // destroying the component counts as quitting.
    Shutdown(Framework::ShutdownType::Quit);
}

void GameEntry::InitConfigComponents()
{
    if (!Base || !Resource)
        throw Error("The first scene needs a BaseService and a ResourceService.");
    IsEnterGame = false;
    // The component's own setting governs the log until the game configuration replaces it.
    ShowAllLog = m_ShowAllLog;

    // Has to come first, since the package information brings the AES key that the next check
    // looks at.
    Utility::Resource::SetPackageInfo(ReadPackageConfig());
    // Checked before ReadVersionInfo, whose catch would treat a version file that fails to decrypt
    // as merely missing.
    if (const std::size_t length = Utility::Resource::AESKey().size(); length != VersionKeyLength)
        throw Error(Format("PackageConfig: AESKey has {0} bytes and must have {1}.", length, VersionKeyLength));
    Resource->SetScheme(CreateGameResourceScheme());

    // In editor mode neither the version file nor GameConfig is read, so the values stored on the
    // component stay in force.
    if (Base->EditorResourceMode())
    {
        PackageName = Application::Current().GetManifest().identifier;
        AppVersion = "1.1.001";
        LocalVersionInfo = {};
        ChangeShowAllLog(m_ShowAllLog);
        return;
    }
    // The version must be read first: ApplyGameConfig compares its resource version to set
    // IsVerify.
    ReadVersionInfo();
    InitGameConfigData();
}

void GameEntry::InitGameConfigData()
{
    // Stays empty when the text is empty or cannot be read. Either case is logged and falls back
    // to the defaults, whereas a bad package configuration stops the start.
    std::optional<GameConfigurationData> config;
    try
    {
        const std::string text = LoadConfigText("GameConfig");
        if (text.empty())
            GMDebug::LogError("读取GameMain数据，获得的字节流是空的");
        else
            config = ReadRecord<GameConfigurationData>(text, "GameConfig");
    }
    catch (const Error& error)
    {
        GMDebug::LogError("读取GameData类为空的");
        GMDebug::LogError(error.what());
    }

    if (config)
        ApplyGameConfig(*config);
    else
        DefaultConfiguration();
}

void GameEntry::ApplyGameConfig(const GameConfigurationData& config)
{
    ChangeShowAllLog(config.ShowAllLog);
    // A reporter that is found is either switched on or destroyed; finding none is no error.
    if (const Ref<SceneObject> reporter = FindReporter(); reporter && config.ShowReporter)
        reporter->SetActive(true);
    else if (reporter)
        reporter->Destroy();

    Channel = config.Channel;
    ChannelCode = config.ChannelCode;
    // Uses the Channel assigned just above: DebugOrRelease 0 with channel 0 is debug, with channel
    // 5 it is not.
    IsDebug = config.DebugOrRelease == 0 && Channel == 0;
    AppVersion = config.APPVersion;
    VerifyVersion = config.VerifyVersion;
    // True while the app's version equals the one under verification and the local resource
    // version is below 2: with equal versions, 1 passes and 2 does not.
    IsVerify = AppVersion == VerifyVersion && LocalVersionInfo.InternalResourceVersion < 2;
    PackageName = Application::Current().GetManifest().identifier;

    UseSDK = config.UseSdk;
    UseGuide = config.UseGuide;
    serverSelectIndex = config.SeverIpIdx;
    ShowGiveMoney = config.ShowGiveMoney;
    UnlockAllFunction = config.UnlockAllFunction;
    UseTestProtocolModel = config.UseTestProtocolModel;

    // Only the low byte selects the load type, while SetEncryptType below gets the whole number.
    // For example, 258 is 0x102 and gives load type 2.
    ResourceType = static_cast<LoadResourceType>(config.ResourceType & 0xFF);
    // Zero stands for Updatable; any other number is taken as the enum's own value.
    Resource->resourceMode = config.ResourceMode == 0 ? Framework::ResourceMode::Updatable
                                                      : static_cast<Framework::ResourceMode>(config.ResourceMode);
    Utility::Resource::SetEncryptType(config.ResourceType);
    // Must stay below the assignment of resourceMode, which the call in this block compares.
    if (ResourceType == LoadResourceType::LoadFromStream)
    {
        UsePackedResource = false;
        // Package mode unpacks nothing, so it alone reads these bundles inside the package.
        XorStreamSetup::InitializeXorStream(Resource->resourceMode == Framework::ResourceMode::Package);
    }
}

void GameEntry::DefaultConfiguration()
{
    // Sets only these four. Channel, versions, load type and the log switch keep what they had,
    // and no XOR stream is set up.
    UseSDK = true;
    UseGuide = true;
    serverSelectIndex = 1;
    Resource->resourceMode = Framework::ResourceMode::Updatable;
}

void GameEntry::SelectServer() const
{
    const std::string name = "BuildConfig/Android/ipConfig";
    const std::string text = LoadConfigText(name);
    if (text.empty())
        throw Error(Format("{0}: the server list is missing.", name));
    const std::vector<ServerData> servers = ReadRecord<IpConfig>(text, name).ipConfig;
    // A list of three accepts 0 to 2. The default index of 1 therefore needs at least two servers.
    if (serverSelectIndex < 0 || serverSelectIndex >= std::ssize(servers))
        throw Error(
            Format("{0}: the server index {1} is outside the list of {2}.", name, serverSelectIndex, servers.size()));
    CurServerData = servers[serverSelectIndex];
}

void GameEntry::InitCustom() const
{
    // Copies the final values, so it must follow the configuration step. The chapter, the guide id
    // and the notice flag are not part of GameConfig and come from the component alone.
    IsUseGuide = UseGuide;
    InitGuideChapter = UseGuideChapter;
    InitGuideID = UseGuideID;
    IsShowGiveMoney = ShowGiveMoney;
    IsUnlockAllFunction = UnlockAllFunction;
    IsUseTestProtocolModel = UseTestProtocolModel;
    IsOpenNotice = OpenNotice;
}

} // namespace Zulmar
