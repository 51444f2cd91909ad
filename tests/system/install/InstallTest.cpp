/*
 * Runs the game's start-up inside the test process, on a disk that can fail at a chosen operation,
 * and checks what the next start makes of the files left behind. Start sets up the disk and
 * launches, AwaitDialog steps until a dialog shows its text, and Stop takes both down. ReadData
 * and WriteData copy the data folder out and back, so ExpectWholeVersion can begin each run from
 * the same files.
 */
#include "system/install/InstallTest.h"

#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/ui/Text.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/UpdateResourceForm.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Testing
{

using namespace Engine;
using Zulmar::GameEntry;
using Zulmar::ProcedureTools;

namespace
{

// The call is made while the program's globals are set up, before any test runs.
[[maybe_unused]] const bool s_worksInMemory = KeepTempFoldersInMemory();

/// Long, so that the wait before a retry dialog takes few frames.
constexpr float LongFrame = 0.25f;

/// Every module that was ever loaded keeps two files open.
void AllowManyOpenFiles()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string DialogText()
{
    if (!GameEntry::UI)
        return "";
    const Ref<SceneObject> content = GameEntry::StartupForm()->Owner().Find("Dialog/Panel/Content");
    return content->ActiveInHierarchy() ? content->GetComponent<Text>()->GetText() : "";
}

} // namespace

InstallTest::InstallTest()
{
    app.reset();
    AllowManyOpenFiles();
    game.StartWebServer();
    FileSystem::Current().CreateFolders(game.data);
}

InstallTest::~InstallTest()
{
    Stop();
}

std::string InstallTest::Whole(int version)
{
    return Format("Found a{0} b c{0} as version {0}.", version);
}

void InstallTest::LightenStartupScreen() const
{
    EmptyFolder(game.project + "/Packaged/Fonts");
    const std::string folder = game.project + "/Packaged/UI/";
    for (const std::string& name : ListFilesRecursively(folder))
        if (name.ends_with(".png"))
            WriteFile(folder + name, ReadFile(folder + "Startup/Shade.png"));
    const std::string form = folder + "UpdateResourceForm.template";
    WriteFile(form,
              AsBytes(ReplaceAll(ReadTextFile(form), R"("name": "Video",)", R"("name": "Video", "active": false,)")));
}

void InstallTest::Start(FileFault fault, int operation)
{
    if (!HasFailure())
        log.Clear();
    // Stands before the launch, so that the first file operation of the run counts already.
    disk.emplace(game.data, fault, operation);
    Launch(game.Launch());
    Step();
}

void InstallTest::Stop()
{
    // The app goes before the disk, so whatever it still writes while closing meets the same disk.
    app.reset();
    disk.reset();
    // Outlives the app, and would otherwise carry over into the next start.
    ProcedureTools::DoneRepare = false;
}

std::string InstallTest::AwaitDialog(const std::function<bool()>& givesUp)
{
    EXPECT_TRUE(StepUntil([&] { return givesUp() || !DialogText().empty(); }, LongFrame)) << "The game is stranded.";
    return DialogText();
}

std::string InstallTest::Repair()
{
    ProcedureTools::NeedRepair = true;
    Step(2);
    return AwaitDialog();
}

void InstallTest::Announce(int version) const
{
    game.PatchBuildInfo(Format(R"({{"resourcesVersion": "{0}"}})", version));
}

void InstallTest::Play(int version)
{
    ExpectWholeVersion(ReadData(), version, version, false);
}

void InstallTest::ExpectRecovery(const Files& files, int oldest, int newest, bool asksForRepair)
{
    // From 2 to 3, the files are tried with 2 announced and then, afresh, with 3; with equal
    // versions one start is enough.
    if (oldest < newest)
        ExpectWholeVersion(files, oldest, newest, asksForRepair);
    ExpectWholeVersion(files, newest, newest, asksForRepair);
}

InstallTest::Files InstallTest::ReadData() const
{
    Files files;
    for (const std::string& name : ListFilesRecursively(game.data))
        files[name] = ReadFile(game.data + "/" + name);
    return files;
}

void InstallTest::WriteData(const Files& files) const
{
    // Files that the last run added would otherwise survive.
    EmptyFolder(game.data);
    for (const auto& [name, content] : files)
        WriteFile(game.data + "/" + name, content);
}

void InstallTest::ExpectWholeVersion(const Files& files, int announced, int newest, bool asksForRepair)
{
    SCOPED_TRACE(Format("in a start with version {0} announced", announced));
    Announce(announced);
    WriteData(files);
    Start();
    const ScopeExit stop([this] { Stop(); });
    // Read right after the first frame, before the rest of the run can record a newer version.
    const int recorded = GameEntry::LocalVersionInfo.InternalResourceVersion;
    std::string report = AwaitDialog();
    if (asksForRepair)
        report = Repair();
    ASSERT_THAT(report, testing::AnyOf(Whole(announced), Whole(newest)));
    // With 2 announced and 3 the newest, a start that plays 2 may have recorded 2 at most; 3 would
    // claim files that are not there.
    EXPECT_LE(recorded, report == Whole(newest) ? newest : announced) << "The version file promised too much.";
    if (announced < newest)
    {
        EXPECT_FALSE(log.Has("热更 当前版本")) << "What was installed had to be fetched again.";
        return;
    }

    // Reads the record again, since the run may have moved on from the number taken after the
    // first frame.
    GameEntry::ReadVersionInfo();
    EXPECT_EQ(GameEntry::LocalVersionInfo.InternalResourceVersion, newest);
    EXPECT_THAT(ListFilesRecursively(game.data), testing::Each(testing::Not(testing::HasSubstr(".tmp"))));
}

} // namespace Testing
