// The start-up chain as a player meets it: the real programs, real servers, and taps on the real screen.

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "support/shell/Deployment.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Testing
{
namespace
{

using Engine::Format;
using std::string;

/// One start of the game. The starts of a scenario share the phone and the servers.
struct Start
{
    // Runs before the program is started. Doing nothing by default, it leaves a start with the
    // package, data and servers just as the start before it left them.
    std::function<void(Deployment& game)> prepare = [](Deployment&) {};
    string script;
    string road;                ///< The procedures after the splash, as RoadOf names them.
    // Each text is sought after the place where the one before it was found, so a text listed
    // twice must occur twice. Line ends count: "times = 1" with its line end does not match "times
    // = 10".
    std::vector<string> output; ///< What the output holds, in this order.
    std::vector<string> absent; ///< What it must not hold, besides the secret of the SDK's login.
    // Requests made during this start alone; left unset, the number is not checked.
    std::optional<int> requests;
    string network = "wifi";
    int failedLogins = 0;
    string resumeAfter; ///< Held resources flow once the output holds this.
};

struct Scenario
{
    string name;
    std::vector<Start> starts;
};

// googletest finds this by the type of the argument, and the suite takes its test names from it.
// Scenario names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

/// The procedures that the output names, without their common prefix, and with "Unpack" for "StreamingAssets".
string RoadOf(std::string_view output)
{
    // Each piece after the first begins with a procedure's name. Lines with "[Procedure]
    // Zulmar.ProcedureLaunch" and "[Procedure] Zulmar.ProcedureSplash" give "Launch Splash ",
    // whatever was printed around them.
    const std::vector<std::string_view> pieces = Engine::Split(output, "[Procedure] Zulmar.Procedure");
    string road;
    // Piece 0 is what was printed before the first procedure, so it is skipped. The space after
    // every name lets roads be joined with a plain +.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        road += string(pieces[i].substr(0, pieces[i].find('\n'))) + " ";
    // StreamingAssetsCheckVersion becomes UnpackCheckVersion, while a plain CheckVersion stays as
    // it is, so a road tells the two apart.
    return Engine::ReplaceAll(road, "StreamingAssets", "Unpack");
}

// Stretches of road.
const string Splash = "Launch Splash ";
const string Installed = "UnpackCheckVersion ";
const string ListUnpack = Installed + "UnpackUpdateVersion ";
// Expands to UnpackCheckVersion UnpackUpdateVersion UnpackCheckResources UnpackUpdateResources.
// The shorter roads above are its beginnings, so an unpack that fails midway can be named by one
// of them.
const string FullUnpack = ListUnpack + "UnpackCheckResources UnpackUpdateResources ";
const string ForceCheck = "CheckForceUpdateVersion ";
const string Checks = ForceCheck + "SDKLogin CheckUpdateVersion ";
// Kept apart from UpdateVersion, because a repair whose version list is intact goes straight to
// these two.
const string Fetch = "CheckResources UpdateResources ";
const string HotUpdate = "UpdateVersion " + Fetch;
const string Game = "Preload Login ";

// Dialogs, and what a player does with them. The first button ignores a tap that comes too soon.
const string UpdateFailed = "The update failed";
const string Offline = "You are offline";
const string MobileData = "You are on mobile data";
const string NewVersion = "1.1.0.7";

// The arguments swap places in the script: Press("Quit", "You are offline") gives "wait text You
// are offline", "wait seconds 0.6" and "tap Quit", one to a line.
string Press(const string& button, const string& dialog)
{
    return Format("wait text {0}\nwait seconds 0.6\ntap {1}\n", dialog, button);
}

// Plays("a2 b c2 as version 2") waits for "Found a2 b c2 as version 2." and then quits, so it
// belongs at the end of a script.
string Plays(const string& found)
{
    return Format("wait procedure ProcedureLogin\nwait text Found {0}.\nquit\n", found);
}

const string Retry = Press("Retry", UpdateFailed);
const string GiveUp = Press("Quit", UpdateFailed);
const string BackAfterFailedLogin = "wait procedure ProcedureSDKLogin\nwait seconds 30\nkey back\n";
const string Plays1 = Plays("a1 b c1 as version 1");
const string Plays2 = Plays("a2 b c2 as version 2");

// Phones and servers.
constexpr auto FullUnpackType = R"({"ResourceType": 7})";
constexpr auto ReviewBuild = R"({"VerifyVersion": "1.0.0", "UseGuide": true})";
// In a raw string both backslashes stay, and JSON reads each pair as one, so the value still has a
// backslash before each of its first two slashes. The scenarios expect the address without them.
constexpr auto NewApplication =
    R"({"CurrentVersion": "1.1.0", "resourcesVersion": "7", "DownloadUrl": "http:\\/\\/127.0.0.1/app?a=$(id);b"})";
const string NewApplicationUrl = "http://127.0.0.1/app?a=$(id);b";

/// Installs version 1, publishes `released`, and does `then`.
auto Install(int released, const char* config = "{}", std::function<void(Deployment&)> then = nullptr)
{
    // The table keeps this lambda long after the call, so the captures are copies; `config` is
    // copied only as a pointer and must point to something as lasting as a literal. `then` comes
    // last because it works on a game already packaged and released.
    return [=](Deployment& game)
    {
        game.Configure(config);
        game.Package(1);
        game.Release(released);
        if (then)
            then(game);
    };
}

auto Failing(Download kind, int times, ServerReply reply = {.status = 503})
{
    return [=](Deployment& game) { game.Fail(kind, times, reply); };
}

auto Announcing(const char* buildInfo)
{
    return [=](Deployment& game) { game.PatchBuildInfo(buildInfo); };
}

auto GameServer(bool isUnderReview)
{
    return [=](Deployment& game) { game.StartGameServer(isUnderReview); };
}

/// Takes files out of the package's resource folder, until RestorePackage.
void HidePackagedFiles(const Deployment& game, const std::function<bool(const string& path)>& hide)
{
    // The names are listed before the first rename, so no file is met again under its new name.
    // `hide` gets the whole path and may thus look at the file itself, as the size check below
    // does.
    for (const string& name : Engine::ListFilesRecursively(game.package + "/Resources"))
        if (const string path = game.package + "/Resources/" + name; hide(path))
            std::filesystem::rename(path, path + ".hidden");
}

void RestorePackage(const Deployment& game)
{
    // stem() drops only the last extension, so "x.dat.hidden" is "x.dat" again. Without hidden
    // files this does nothing.
    for (const string& name : Engine::ListFilesRecursively(game.package))
        if (const std::filesystem::path path = game.package + "/" + name; path.extension() == ".hidden")
            std::filesystem::rename(path, path.parent_path() / path.stem());
}

// Built before main from the constants above, which must therefore stay declared before it. The
// starts of an entry run in order on one phone, so each road depends on what the earlier starts
// left behind.
const Scenario Scenarios[] = {
    {"EditorResources",
     {{.prepare = [](Deployment& game) { game.playsProject = true; },
       .script = Plays("a1 b c1 as version 0"),
       .road = Game,
       .requests = 0}}},

    {"PackagedResources",
     {{.prepare = Install(2, R"({"ResourceMode": 1})"),
       .script = Plays("a1 b c1 as version 0"),
       .road = "InitResources " + Game,
       .requests = 0,
       .network = "none"}}},

    {"HotUpdateOfAZipPackageThenRepairs",
     {{.prepare =
           [](Deployment& game)
       {
           // The new path has to be set before Install calls Package. Of the five requests
           // expected below, three fetch the build info, the record and the version list, and two
           // fetch the resources that changed.
           game.package += ".zip";
           Install(2)(game);
       },
       .script = Plays2,
       .road = ListUnpack + Checks + HotUpdate + Game,
       .output = {"热更 当前版本：1.0.0(1) 最新版本：1.0.0(2)", "2 resources need to update", "resVersion=2"},
       .requests = 5},
      {.script = Plays2, .road = Installed + Checks + Game, .requests = 1},
      // On purpose a repair fetches from the release, and a lost version list is taken afresh, or damage would stay.
      {.prepare = [](Deployment& game) { game.Damage(game.FindFile(game.data, "Probe/C")); },
       .script = "wait text Found a2 b ??\ntap Repair\n" + Plays2,
       .road = Installed + Checks + Game + Splash + Installed + Checks + Fetch + Game,
       .requests = 3},
      {.script = "tap Repair\n" + Plays2,
       .road = Installed + Checks + Game + Splash + Installed + Checks + "CheckResources " + Game,
       .requests = 2},
      {.prepare = [](Deployment& game) { game.Damage(game.FindFile(game.data, "RemoteVersionList")); },
       .script = Plays2,
       .road = Installed + Checks + "UpdateVersion CheckResources " + Game,
       .requests = 3}}},

    // On purpose the new version is recorded though nothing was downloaded, or each start would update again.
    {"AHotUpdateWithNothingToDownloadIsRecorded",
     {{.prepare =
           [](Deployment& game)
       {
           game.Configure(R"({"ResourceMode": 3})");
           game.Package(1);
           // Version 2 is published with the contents of version 1: the module must find a1 and c1
           // and yet report version 2.
           game.Release(2, 1);
       },
       .script = Plays("a1 b c1 as version 2"),
       .road = ListUnpack + Checks + "UpdateVersion CheckResources " + Game},
      {.script = Plays("a1 b c1 as version 2"), .road = Installed + Checks + Game, .requests = 1}}},

    {"ANewerPackageReplacesWhatWasDownloaded",
     {{.prepare = Install(2, "{}", Announcing(R"({"CurrentVersion": "1.00.0"})")),
       .script = Plays2,
       .road = ListUnpack + Checks + HotUpdate + Game,
       .output = {"热更 当前版本：1.0.0(1) 最新版本：1.0.0(2)"}},
      {.prepare =
           [](Deployment& game)
       {
           // 1.0.10 is newer than the 1.0.9 announced below, though it sorts before it as text. A
           // road without ForceToUpdate shows that the parts are compared as numbers.
           game.Configure(R"({"APPVersion": "1.0.10"})");
           game.Package(1);
           // Resource version 9 goes with the older application, so the game has to stay on the
           // packaged version 1 and ask for nothing beyond the build info.
           game.PatchBuildInfo(R"({"CurrentVersion": "1.0.9", "resourcesVersion": "9"})");
       },
       .script = Plays1,
       .road = ListUnpack + Checks + Game,
       .requests = 1}}},

    {"FullUnpackThenACombinedCheckThatRecovers",
     {{.prepare = Install(2, R"({"ResourceType": 7, "UseSdk": true})",
                          [](Deployment& game)
                          {
                              game.PatchBuildInfo(
                                  Format(R"({{"UpdateUrl": "{0}"}})", game.Web().Url("VersionInfo.json")));
                              // Three failures need three taps on Retry, and each repeats its
                              // request within CheckVersion, which the road therefore names once.
                              // Three requests for the build info, two for the record, one for the
                              // list and two for resources make eight.
                              game.Fail(Download::BuildInfo, 1);
                              game.Fail(Download::BuildInfo, 1, {.body = "<html>"});
                              game.Fail(Download::Record, 1);
                          }),
       .script = Retry + Retry + Retry + Plays2,
       .road = FullUnpack + "CheckVersion " + HotUpdate + Game,
       .output = {"RequestBuildInfoBackgroundFail", "RequestBuildInfoBackgroundFail", "] RequestVersionInfoFail"},
       .requests = 8},
      {.script = Plays2, .road = Installed + Checks + Game, .requests = 1}}},

    {"FullUnpackAgainstAStaleRecord",
     {{.prepare = Install(1, FullUnpackType, Announcing(R"({"resourcesVersion": "2"})")),
       .script = Plays1,
       .road = FullUnpack + "CheckVersion CheckResources " + Game,
       .output = {"Update resources complete with no errors.", "展开资源完成 t:", "[Procedure] Zulmar.ProcedureCheckVersion"}}}},

    // On purpose the version file is written only once the folder is whole, so a cut-short unpack starts over.
    {"AnUnpackThatFailsStartsOver",
     {{.prepare = Install(1, FullUnpackType, [](Deployment& game)
                          { HidePackagedFiles(game, [](const string& path) { return path.ends_with(".dat"); }); }),
       .script = Retry + GiveUp,
       .road = ListUnpack,
       .output = {"failure, error message is", "failure, error message is"}},
      {.prepare =
           [](Deployment& game)
       {
           // Must come first: the files hidden for the start before would otherwise still be
           // missing, and the unpack would stop as early as it did then.
           RestorePackage(game);
           HidePackagedFiles(game, [](const string& path) { return std::filesystem::file_size(path) > 5000; });
       },
       .script = Retry + GiveUp,
       .road = FullUnpack,
       .output = {"complete with errors", "complete with errors"}},
      {.prepare = RestorePackage, .script = Plays1, .road = FullUnpack + "CheckVersion " + Game}}},

    {"APackageWithoutItsRecordIsNotUnpacked",
     {{.prepare = Install(1, "{}", [](Deployment& game)
                          { HidePackagedFiles(game, [](const string& path) { return path.ends_with(".txt"); }); }),
       .script = Retry + GiveUp,
       .road = Installed + ForceCheck,
       .output = {"Check version failure", "AppUrl is Empty !!!", "AppUrl is Empty !!!"},
       .requests = 2}}},

    // On purpose a module that fails to load offers a repair in an updatable mode, or the player would wait for good.
    {"ADamagedModuleOffersARepair",
     {{.prepare = Install(1, FullUnpackType), .script = Plays1, .road = FullUnpack + "CheckVersion " + Game},
      {.prepare = [](Deployment& game) { game.Damage(game.FindFile(game.data, ".dll")); },
       .script = GiveUp,
       .road = Installed + Checks + "Preload "},
      {.script = Retry + Plays1,
       .road = Installed + Checks + "Preload " + Splash + Installed + Checks + Fetch + Game}}},

    {"ARepairRefillsAnEmptiedFolder",
     {{.prepare = Install(1, FullUnpackType), .script = Plays1, .road = FullUnpack + "CheckVersion " + Game},
      {.prepare = [](Deployment& game) { Engine::EmptyFolder(game.data + "/Resources"); },
       .script = Retry + Plays1,
       .road = Installed + Checks + "Preload " + Splash + Installed + Checks + HotUpdate + Game}}},

    {"NothingToUnpack",
     {{.prepare =
           [](Deployment& game)
       {
           game.Configure(FullUnpackType);
           game.Release(1);
           // The release was made while the assets existed, and the package is made after they are
           // gone. The road then has no UnpackUpdateResources, as the check finds nothing to
           // unpack.
           std::filesystem::remove_all(game.project + "/Assets");
           game.Package(1);
       },
       .script = GiveUp,
       .road = ListUnpack + "UnpackCheckResources CheckVersion Preload "},
      {.script = GiveUp, .road = Installed + Checks + "Preload "}}},

    {"Review",
     {{.prepare = Install(2, ReviewBuild),
       .script = Press("OK", "连接审核服失败，请稍后重试"),
       .road = "CheckVerify ",
       .output = {"times = 1\n", "times = 10\n", "重连失败", "关闭链接"},
       .absent = {"times = 11"}},
      {.prepare = GameServer(true),
       .script = Press("OK", "请确认打开网络") + "network wifi\n" + Press("OK", "请确认打开网络") + Plays1,
       .road = "CheckVerify " + ListUnpack + Checks + Game,
       .output = {"review=True unlocked=True guide=False"},
       .requests = 0,
       .network = "none"},
      {.prepare = GameServer(false),
       .script = Plays2,
       .road = "CheckVerify " + Installed + Checks + HotUpdate + Game,
       .output = {"review=False unlocked=False guide=True"}}}},

    {"ReviewAfterAFullUnpack",
     {{.prepare = Install(2, R"({"VerifyVersion": "1.0.0", "ResourceType": 7})", GameServer(true)),
       .script = Plays1,
       .road = "CheckVerify " + FullUnpack + "CheckVersion " + Game,
       .requests = 0}}},

    // On purpose channel 1 goes to its store through the SDK only where the build uses one; here the address opens.
    {"ForcedUpdate",
     {{.prepare = Install(1, R"({"ResourceType": 7, "Channel": 1})", Announcing(NewApplication)),
       .script = Press("Quit", NewVersion),
       .road = FullUnpack + "CheckVersion ForceToUpdate ", .absent = {"Opening"}},
      {.script = "wait text 1.0.0.1\n" + Press("OK", NewVersion),
       .road = Installed + ForceCheck + "ForceToUpdate ",
       .output = {"_version.php?platform=Android", "Opening " + NewApplicationUrl}}}},

    {"ForcedUpdateThroughTheStore",
     {{.prepare = Install(1, R"({"UseSdk": true, "Channel": 1})", Announcing(NewApplication)),
       .script = Press("OK", NewVersion),
       .road = ListUnpack + ForceCheck + "ForceToUpdate ",
       .output = {"[java] updateGameToTap(" + NewApplicationUrl + ")"}, .absent = {"Opening"}}}},

    {"AFailedLogin",
     {{.prepare = Install(1, R"({"UseSdk": true})"),
       .script = BackAfterFailedLogin + Press("确认", "是否退出游戏？"),
       .road = ListUnpack + ForceCheck + "SDKLogin ",
       .failedLogins = 1},
      {.script = BackAfterFailedLogin + "tap 取消\ntap Log in again\n" + Plays1,
       .road = Installed + Checks + Game,
       .output = {"[java] initSdk", "[java] sdkReport(initialize, )", "[java] login", "SdkLogReport", "[java] login",
                  "SdkLogReport", "SDK Login 结果"},
       .failedLogins = 1}}},

    {"TheNetworkGate",
     {{.prepare = Install(2),
       .script = Press("Quit", Offline),
       .road = ListUnpack + Checks + HotUpdate,
       .requests = 3,
       .network = "none"},
      {.script = Press("Quit", MobileData), .road = Installed + Checks + HotUpdate, .network = "carrier"},
      {.script =
           Press("Retry", Offline) + "network carrier\n" + Press("Retry", Offline) + Press("OK", MobileData) + Plays2,
       .road = Installed + Checks + HotUpdate + Game,
       .network = "none"}}},

    {"EveryRequestFailsAndRecovers",
     {{.prepare = Install(2, "{}",
                          [](Deployment& game)
                          {
                              // Six failures but five taps on Retry: a resource that fails once is
                              // requested again without a dialog. With the five requests of an
                              // undisturbed update that makes eleven.
                              game.Fail(Download::BuildInfo, 1);
                              game.Fail(Download::BuildInfo, 1, {.body = "null"});
                              game.Fail(Download::Record, 1);
                              // Readable JSON whose version is not a number has to count as a
                              // failed request too.
                              game.Fail(Download::Record, 1, {.body = R"({"InternalResourceVersion": "two"})"});
                              game.Fail(Download::List, 1);
                              game.Fail(Download::Resource, 1);
                          }),
       .script = Retry + Retry + Retry + Retry + Retry + Plays2,
       .road = ListUnpack + Checks + HotUpdate + Game,
       .requests = 11}}},

    {"GivingUpAtEachRequestLosesNothing",
     {{.prepare = Install(2, "{}", Failing(Download::BuildInfo, 1)), .script = GiveUp, .road = ListUnpack + ForceCheck},
      {.prepare = Failing(Download::Record, 1), .script = GiveUp, .road = Installed + Checks},
      {.prepare = Failing(Download::List, 1), .script = GiveUp, .road = Installed + Checks + "UpdateVersion "},
      {.prepare = Failing(Download::Resource, 4), .script = GiveUp, .road = Installed + Checks + HotUpdate},
      {.prepare = Announcing(R"({"resourcesVersion": "1"})"), .script = Plays1, .road = Installed + Checks + Game}}},

    // The other resource arrives only after this one was given up, and must not hide the dialog.
    {"AResourceIsGivenUpAndRetried",
     {{.prepare = Install(2, "{}",
                          [](Deployment& game)
                          {
                              // A resource is given up after its first request and three retries,
                              // so eight failures fill two rounds of four and bring up the dialog
                              // twice.
                              game.Fail(Download::Resource, 8);
                              game.HoldResources();
                          }),
       .script = Retry + "wait text " + UpdateFailed + "\nnetwork none\n" + Retry + "network wifi\n" +
                 Press("Retry", Offline) + Plays2,
       .road = ListUnpack + Checks + HotUpdate + "CheckUpdateVersion " + Fetch + Game,
       .output = {"2 resources need to update", "with errors", "1 resources need to update", "with errors",
                  "Start update resources", "with no errors"},
       .resumeAfter = "retry count '3'"}}},
};

class ScenarioTest : public testing::TestWithParam<Scenario>
{
protected:
    void Play(const Start& start)
    {
        start.prepare(game);
        // The server's list grows over the whole scenario. With five calls before a start and six
        // after it, that start made one.
        const std::size_t earlierRequests = game.Web().Calls().size();
        // The added wait is a line of its own, as every script ends in a line break. It keeps the
        // game running if the script did not end it, so that such a start does not pass as
        // finished.
        ChildProcess player(
            game.PlayerCommand(start.script + "wait text the game to end", {"--network=" + start.network}),
            {Format("ZULMAR_SAMPLE_FAILED_LOGINS={0}", start.failedLogins)});
        // Must precede Wait, since the game cannot finish while resources it needs are held. Most
        // starts hold nothing and leave the text empty, which skips the wait for it.
        if (!start.resumeAfter.empty() && player.WaitForOutput(start.resumeAfter))
            game.Web().Resume();
        const int status = player.Wait(300);

        const string output = player.Output();
        EXPECT_EQ(status, 0) << player.Errors();
        EXPECT_EQ(RoadOf(output), Splash + start.road);
        std::size_t position = 0;
        for (const string& text : start.output)
        {
            // The + 1 keeps a repeated text from matching the same place twice. After a miss npos
            // + 1 wraps to 0, so the next text is sought from the beginning.
            position = output.find(text, position + 1);
            EXPECT_NE(position, string::npos) << text;
        }
        for (const string& text : start.absent)
            EXPECT_FALSE(Engine::Contains(output, text)) << text;
        // The token stays out of the log on purpose: logs go out in bug reports, and it logs anyone in.
        EXPECT_FALSE(Engine::Contains(output, "sample-token"));
        const int requests = static_cast<int>(game.Web().Calls().size() - earlierRequests);
        EXPECT_EQ(requests, start.requests.value_or(requests));
        // Later starts build on what this one leaves, so any failed check above ends the scenario
        // here, with the script and the output to explain it.
        ASSERT_FALSE(HasFailure()) << start.script << output;
    }

    // googletest makes a new fixture for each scenario, so the phone and the servers last through
    // its starts and no longer.
    Deployment game;
};

TEST_P(ScenarioTest, TakesItsRoad)
{
    // The ASSERT in Play only returns from Play; this one leaves the loop as well.
    for (const Start& start : GetParam().starts)
        ASSERT_NO_FATAL_FAILURE(Play(start));
}

INSTANTIATE_TEST_SUITE_P(Startup, ScenarioTest, testing::ValuesIn(Scenarios), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
