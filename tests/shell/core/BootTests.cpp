/*
 * Starts the game from a project folder and a data folder and checks what start-up makes of the
 * packaged files, the stored version and the scene. A test patches the packaged files first, boots
 * as a project or as a package, and then reads the static members of GameEntry. Booting again on
 * the same folders shows what one run leaves for the next. The last tests work on a running game
 * and cover restart, pause and the log switches.
 */
#include "engine/base/Error.h"
#include "engine/io/FileSystem.h"
#include "engine/media/AudioListener.h"
#include "engine/scene/Scene.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/ComponentBinding.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GMNotification.h"
#include "shell/core/Utility.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using namespace Engine;
using Framework::ResourceMode;
using Framework::ShutdownType;
using testing::ElementsAre;
using testing::HasSubstr;

// `openssl enc -aes-128-cbc` of the record below, with "0123456789abcdef" as key and IV.
constexpr std::string_view StoredVersion = "vj1wqD6JYUJ6cNkzcrYxT/reay0DNb/4Xb8j0VVS8DqmQhcEcvoMa9YHLywdSr5QjUSAiK/"
                                           "aY5kWOxCOGiOutEKUTomXvZLxSdg74t50/Ve0RV2tzWA8"
                                           "UjylPvvM68oBK+dro8vqubKICSHN5ebvS/bp6wZhoGJLyNHtL1W9uXSTjKYgWqmZPbYJoaa/"
                                           "7lDaEOBisZauP2BoBYqX6rJYDaqPJyTOirsN8MIjocvQ"
                                           "5W/HiJw9uXM11P8JHj/wpacT";
// The plain values of the record above. The two have to change together, since one test compares
// them in both directions: saving must give that text, and reading it must give these values.
const VersionInfo s_storedVersion{"1.2.3", 7, 100, -5, 60, 9, 638000000000000000};

// The constructor sets the AES key before a test can boot, because StoredVersion can be read with
// no other key.
class Booting : public Testing::ShellTest
{
protected:
    Booting() { PatchPackaged("PackageConfig.json", R"({"AESKey": "0123456789abcdef"})"); }

    // Launches on the same project and data folders, so the new start reads what the test has
    // written there or what the last run has saved. The step runs the first frame.
    void BootAgain()
    {
        Launch({project.Path(), false, data.Path()});
        Step();
    }
};

TEST_F(Booting, AProjectSkipsTheGameConfigAndFillsTheRegistry)
{
    // This is neither encrypted nor JSON. Had the project start read it, AppVersion would have
    // fallen back to its default and not come out as 1.1.001.
    project.Write("Packaged/GameConfig.json", "never read");
    Boot();
    using G = GameEntry;
    EXPECT_TRUE(G::Base && G::DataNode && G::DataTable && G::Download && G::Entity && G::Event && G::Fsm &&
                G::ObjectPool && G::Procedure && G::Resource && G::Scene && G::Setting && G::UI && G::WebRequest &&
                G::Config);
    EXPECT_TRUE(G::Platform && G::UpdateBeat && G::InstancePool && G::Network && G::UICamera && G::MainCamera());
    EXPECT_EQ(G::AppVersion, "1.1.001");
    EXPECT_EQ(G::PackageName, "com.tolvenics.zulmar");
    EXPECT_EQ(G::DataLoadType, ZLLoadType::Text);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Booting, APackageTakesItsGameConfig)
{
    PatchPackaged("GameConfig.json", R"({"SeverIpIdx": 1, "Channel": 3, "ResourceMode": 1, "ResourceType": 7,
                                         "VerifyVersion": "1.0.0", "ShowGiveMoney": true, "UseSdk": false})");
    // The Reporter starts out active and the config does not ask for it, so it must not be found
    // after the start.
    EditPackaged("Boot.scene", R"("objects":[)", R"("objects":[{"name":"Reporter"},)");
    BootAsPackage();
    EXPECT_EQ(GameEntry::CurServerData.type, "default");
    EXPECT_EQ(GameEntry::Resource->Mode(), ResourceMode::Package);
    EXPECT_EQ(GameEntry::DataLoadType, ZLLoadType::Bytes);
    EXPECT_TRUE(GameEntry::IsVerify && GameEntry::IsShowGiveMoney);
    EXPECT_FALSE(GameEntry::IsDebug || GameEntry::UsePackedResource || GameEntry::IsUseSDK);
    EXPECT_FALSE(Scene::Find("Reporter"));

    // From resource version 2 on, the build has been released.
    data.Write("Version.txt", StoredVersion);
    BootAgain();
    EXPECT_FALSE(GameEntry::IsVerify);
}

TEST_F(Booting, AResourceModeOfZeroMeansUpdatableAndOnlyChannelZeroDebugs)
{
    BootAsPackage();
    const struct
    {
        std::string config;
        ResourceMode mode;
        bool debug;
    } cases[] = {
        {R"({"ResourceMode": 0, "Channel": 0, "DebugOrRelease": 0})", ResourceMode::Updatable, true},
        {R"({"ResourceMode": 3, "Channel": 0, "DebugOrRelease": 1})", ResourceMode::UpdatableWhilePlaying, false},
    };
    for (const auto& [config, mode, debug] : cases)
    {
        // A package start decrypts this file, so the JSON has to be encrypted before it is
        // written.
        project.Write("Packaged/GameConfig.json", Utility::Resource::GetResourceAESString(config));
        BootAgain();
        EXPECT_EQ(GameEntry::Resource->Mode(), mode) << config;
        EXPECT_EQ(GameEntry::IsDebug, debug) << config;
    }
}

TEST_F(Booting, TheGameConfigSwitchesASleepingReporterOn)
{
    PatchPackaged("GameConfig.json", R"({"ShowReporter": true})");
    // The counterpart of the package test above: there the object is active and has to go, here it
    // sleeps and has to wake.
    EditPackaged("Boot.scene", R"("objects":[)", R"("objects":[{"name":"Reporter","active":false},)");
    BootAsPackage();
    EXPECT_TRUE(Scene::Find("Reporter"));
}

TEST_F(Booting, AGameConfigThatCannotBeReadGivesTheDefaults)
{
    // The first start reads a sound config with mode Package, so the Updatable expected below
    // shows that nothing is carried over from it.
    PatchPackaged("GameConfig.json", R"({"ResourceMode": 1})");
    BootAsPackage();
    const std::string empty = "I [Zulmar] 读取GameMain数据，获得的字节流是空的";
    const std::string unreadable = "I [Zulmar] 读取GameData类为空的";
    // Three zero bytes count as an empty stream, because decryption drops zeros. In the last case
    // APPVersion is sound but Channel is not, and the record has to be refused as a whole:
    // AppVersion must not become 9.
    const struct
    {
        std::string stored;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {empty}},
        {Utility::Resource::GetResourceAESString(std::string(3, '\0')), {empty}},
        // On purpose: one that does not decrypt starts the game on the defaults, as an unreadable record does.
        {"not encrypted",
         {unreadable, "I [Zulmar] GameConfig: The data is damaged, or was encrypted with another key."}},
        {Utility::Resource::GetResourceAESString(R"({"APPVersion": "9", "Channel": "x"})"),
         {unreadable, "I [Zulmar] GameConfig: Channel: expected a whole number from -2147483648 to 2147483647"}},
    };
    for (const auto& [stored, lines] : cases)
    {
        project.Write("Packaged/GameConfig.json", stored);
        log.Clear();
        BootAgain();
        EXPECT_THAT(log.Lines(), testing::IsSupersetOf(lines)) << stored;
        // The two messages exclude each other, so their counts add up to one per start.
        EXPECT_EQ(log.Count("[Zulmar] 读取GameMain数据") + log.Count("[Zulmar] 读取GameData"), 1) << stored;
        EXPECT_TRUE(GameEntry::IsUseSDK && GameEntry::IsUseGuide && !GameEntry::IsVerify);
        EXPECT_EQ(GameEntry::AppVersion, "");
        EXPECT_EQ(GameEntry::CurServerData.type, "default");
        EXPECT_EQ(GameEntry::Resource->Mode(), ResourceMode::Updatable);
    }
}

TEST_F(Booting, WhatStartUpCannotDoWithoutIsFatalAndNamed)
{
    // Each row breaks one thing in a file that is otherwise sound, and the error has to name it. A
    // port in quotes, for example, is text and not a number, and EvantService is a type that the
    // scene loader does not know.
    const struct
    {
        std::string file, from, to, complaint;
    } cases[] = {
        {"PackageConfig.json", "{", "[", "can not load package data json file."},
        // On purpose: AESKey is the version file's key and IV, so any length but 16 bytes stops the start, not a save.
        {"PackageConfig.json", "0123456789abcdef", "short", "AESKey has 5 bytes"},
        {"BuildConfig/Android/ipConfig.json", "6200", "\"6200\"", "ipConfig: ipConfig[0].port"},
        {"Boot.scene", R"("type":"GameEntry")", R"("type":"GameEntry","serverSelectIndex":2)", "server index 2"},
        {"Boot.scene", "\"UICamera\"", "\"Renamed\"", "\"UICamera\""},
        {"Boot.scene", "\"CameraController\"", "\"Renamed\"", "\"CameraController\""},
        {"Boot.scene", "EventService", "EvantService", "Boot.scene: objects[0].children["},
    };
    for (const auto& [file, from, to, complaint] : cases)
    {
        // Kept and written back below, so that the next case fails by its own edit and not by this
        // one.
        const std::string sound = ReadTextFile(project / ("Packaged/" + file));
        EditPackaged(file, from, to);
        EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<FatalError>(HasSubstr(complaint)));
        project.Write("Packaged/" + file, sound);
    }
}

TEST_F(Booting, TheVersionFileKeepsItsFormAndADamagedOneCountsAsMissing)
{
    BootAsPackage();
    EXPECT_FALSE(GameEntry::HasReadLocalVersion());
    GameEntry::LocalVersionInfo = s_storedVersion;
    GameEntry::SaveVersionInfo();
    // Comparing the stored text itself catches a change of field order, padding or key, which
    // would make files saved earlier unreadable. A mere round trip would not notice it.
    EXPECT_EQ(ReadTextFile(data / "Version.txt"), StoredVersion);

    BootAgain();
    EXPECT_EQ(GameEntry::LocalVersionInfo, s_storedVersion);
    EXPECT_TRUE(log.Has("读取本地版本: appVersion=1.2.3 resVersion=7"));

    // Three kinds of damage: an empty file, 63 characters, which are no whole number of Base64
    // groups of four, and 64 characters, which decode to 48 bytes or three full AES blocks but
    // hold a record that breaks off.
    for (const std::size_t length : {0, 63, 64})
    {
        data.Write("Version.txt", StoredVersion.substr(0, length));
        BootAgain();
        EXPECT_FALSE(GameEntry::HasReadLocalVersion());
    }
    EXPECT_EQ(log.Count("counts as missing"), 3);
}

class Jukebox : public ComponentSingleton<Jukebox>
{
};

// Asks for a quit while the services shut down, one of two points at which a restart could be
// overridden.
class QuitsOnShutdown : public Framework::Service
{
    void OnShutdown() override { GameEntry::Shutdown(ShutdownType::Quit); }
};

// Asks for a quit from the destruction of a component, the other such point.
struct QuitsWhenDestroyed : SceneComponent
{
    void OnDestroyed() override { GameEntry::Shutdown(ShutdownType::Quit); }
};

TEST_F(Booting, ARestartBootsAfreshAndCannotBeTurnedIntoAQuit)
{
    Boot();
    const Ref<GameEntry> first = GameEntry::Instance;
    EXPECT_TRUE(Add<Jukebox>());
    // A second instance is refused while the first one lives. Once that is destroyed the singleton
    // stays closed: Add fails and instance() is empty until a restart opens it again.
    EXPECT_FALSE(Add<Jukebox>());
    Jukebox::instance()->Owner().Destroy();
    Step();
    EXPECT_FALSE(Add<Jukebox>() || Jukebox::instance());
    Add<QuitsOnShutdown>();
    Add<QuitsWhenDestroyed>();
    int turns = 0;
    GameEntry::ScreenOrientationChanged = [&] { ++turns; };
    Device::Current().orientation = ScreenOrientation::Portrait;
    Step(2);

    GameEntry::Shutdown(ShutdownType::Restart);
    // The restart is carried out in the frames after the call. Both quit requests arrive during it
    // and have to lose.
    Step(2);
    EXPECT_TRUE(app->IsRunning() && GameEntry::Instance && GameEntry::Event && !first);
    EXPECT_TRUE(Add<Jukebox>() && Jukebox::instance());
    // The orientation has changed once before the restart and now changes again, yet the count
    // stays at one: the handler set before the restart must not hear both.
    Device::Current().orientation = ScreenOrientation::LandscapeRight;
    Step();
    EXPECT_EQ(turns, 1);

    // Outside a restart, destroying the object of GameEntry ends the game.
    GameEntry::Instance->Owner().Destroy();
    Step();
    EXPECT_FALSE(app->IsRunning());
}

TEST_F(Booting, APauseSilencesTheSoundAndRaisesItsEvent)
{
    std::vector<bool> flags;
    const Framework::EventHandler handler = [&](const std::any&, const Framework::GameEventArgs& e)
    { flags.push_back(std::any_cast<bool>(static_cast<const GMEventArgs&>(e).UserData)); };
    // Before Boot this has no effect: the pause below happens with no handler in place, so flags
    // gets no true from it.
    GMNotification::AddNotification(14, handler);
    Boot();
    Device::Current().now = [] { return std::chrono::sys_days(std::chrono::year(2024) / 2 / 15); };
    app->SetPaused(true);
    EXPECT_TRUE(AudioListener::Paused());
    // The clock is fixed at midnight UTC, so the local date is the 14th or the 15th depending on
    // the time zone. Hours and minutes are left open for the same reason.
    EXPECT_THAT(log.Lines().back(), testing::ContainsRegex("] 02/1[45]/2024 ..:..:00$"));

    // Adding the same handler twice registers it once, or the resume would put two entries into
    // flags.
    GMNotification::AddNotification(14, handler);
    GMNotification::AddNotification(14, handler);
    app->SetPaused(false);
    // Push waits for the next frame, whereas the resume has called the handler at once. That is
    // why true is still missing until Step has run.
    GMNotification::Push({}, 14, true);
    EXPECT_THAT(flags, ElementsAre(false));
    Step();
    EXPECT_THAT(flags, ElementsAre(false, true));
}

TEST_F(Booting, TheLogSwitchGatesEverythingButErrorsUntilTheEngineIsSilencedToo)
{
    Boot();
    const auto logAll = [&]
    {
        log.Clear();
        GMDebug::LogError("a", "trace");
        GMDebug::LogWarning("b");
        GMDebug::Error("c");
        GMDebug::Log("d", GameEntry::Instance->Owner());
        return log.Lines();
    };
    EXPECT_THAT(logAll(), ElementsAre("I [Zulmar] a\ntrace", "W [Zulmar] b", "E [Zulmar] c", "I d (GameEntry)"));
    GameEntry::ShowAllLog = false;
    // ShowAllLog holds back LogWarning and also LogError, which writes at information level. Error
    // and the Log call with a scene object still pass, until ChangeShowAllLog silences the engine
    // as well.
    EXPECT_THAT(logAll(), ElementsAre("E [Zulmar] c", "I d (GameEntry)"));
    GameEntry::Instance->ChangeShowAllLog(false);
    EXPECT_THAT(logAll(), ElementsAre());
}

} // namespace
} // namespace Zulmar
