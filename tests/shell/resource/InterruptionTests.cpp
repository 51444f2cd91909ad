/*
 * Repeats an update or an unpack while a fault strikes its first file operation, then its second,
 * and so on, until a run ends without the fault having struck. After each run the services start
 * afresh on the files left behind, which must load as one whole version and let the work be
 * finished. The kind of fault is the test parameter.
 */
#include "engine/http/Address.h"
#include "engine/io/FileSystem.h"
#include "shell/resource/ResourceTest.h"
#include "support/FaultyFileSystem.h"

namespace
{

using namespace Engine;
using namespace Framework;
using namespace Testing;

class InterruptedUpdate : public ResourceTest, public testing::WithParamInterface<FileFault>
{
protected:
    // One resource keeps its length, so that only its hash tells the versions apart.
    const AssetFiles first{{"a", "1"}, {"b", "one"}, {"gone", "1"}};
    const AssetFiles second{{"a", "2"}, {"b", std::string(500, '2')}, {"new", "2"}};

    // Asks for the names of both versions, so that a mixture of files shows up: "gone" belongs
    // only to the first and "new" only to the second. The contents in the merged map don't matter,
    // only its names.
    AssetFiles LoadEither()
    {
        AssetFiles names = first;
        names.insert(second.begin(), second.end());
        return LoadAll(names);
    }
};

TEST_P(InterruptedUpdate, LeavesOneWholeVersionAndCanBeFinished)
{
    usePackaged = false;
    SetAssets(first);
    MakePackage(1);
    SetAssets(second);
    const Zulmar::VersionInfo release = MakeRelease(2);
    const std::string address = PathToAddress(work / "release");
    Start();
    ASSERT_TRUE(Unpack());
    std::map<std::string, Bytes> installed;
    for (const std::string& name : StoredFiles())
        installed[name] = ReadFile(data / "Resources/" + name);

    // Starts as true so that the first pass runs; a pass whose fault did not strike has gone past
    // the last operation and ends the loop.
    bool hasStruck = true;
    for (int operation = 1; hasStruck && !HasFailure(); ++operation)
    {
        SCOPED_TRACE(operation);
        Start();
        // Each pass must begin from the same installed version 1, whatever the previous one left.
        EmptyFolder(data / "Resources");
        for (const auto& [name, content] : installed)
            WriteFile(data / "Resources/" + name, content);

        bool isReportedDone = false;
        {
            const FaultyFileSystem files(data / "Resources", GetParam(), operation);
            // Without retries, a fault that happens once is not covered up by a second attempt.
            resources->updateRetryCount = 0;
            isReportedDone = HotUpdate(address, release);
            hasStruck = files.HasStruck();
            // A full disk does not end the process, so the running game must also be able to load
            // a whole version while the fault lasts.
            if (GetParam() == FileFault::FullDisk)
            {
                Check();
                EXPECT_THAT(LoadEither(), testing::AnyOf(second, isReportedDone ? second : first));
            }
            // The shutdown comes before the faulty file system goes out of scope, so its own file
            // operations can meet the fault as well.
            ServiceRegistry::Shutdown(ShutdownType::None);
        }
        EXPECT_TRUE(hasStruck || isReportedDone);

        Start();
        EXPECT_EQ(Check().updateCount, 0);
        // Once success was reported, both alternatives are the second version, and falling back to
        // the first is a failure.
        EXPECT_THAT(LoadEither(), testing::AnyOf(second, isReportedDone ? second : first));
        EXPECT_TRUE(HotUpdate(address, release));
        EXPECT_EQ(LoadEither(), second);
        // The exact list also shows that "gone" was removed and that no temporary file stayed
        // behind.
        EXPECT_THAT(StoredFiles(),
                    testing::ElementsAre("Assets/a.dat", "Assets/b.dat", "Assets/new.dat", "List.dat", "Local.dat"));
    }
}

TEST_P(InterruptedUpdate, AnUnpackThatReportsSuccessSurvives)
{
    usePackaged = false;
    SetAssets({{"a", "1"}});
    MakePackage(1);

    bool hasStruck = true;
    for (int operation = 1; hasStruck && !HasFailure(); ++operation)
    {
        SCOPED_TRACE(operation);
        Start();
        EmptyFolder(data.Path());
        bool isReportedDone = false;
        {
            const FaultyFileSystem files(data.Path(), GetParam(), operation);
            isReportedDone = Unpack();
            hasStruck = files.HasStruck();
            ServiceRegistry::Shutdown(ShutdownType::None);
        }
        EXPECT_TRUE(hasStruck || isReportedDone);

        Start();
        // The unpack is repeated only if the first did not report success; a reported one has to
        // stand as it is after the restart.
        EXPECT_TRUE(isReportedDone || Unpack());
        EXPECT_EQ(Check().updateCount, 0);
        EXPECT_EQ(Load("a"), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, InterruptedUpdate,
                         testing::Values(FileFault::FailOnce, FileFault::FullDisk, FileFault::Kill, FileFault::PowerCut,
                                         FileFault::PowerCutKeepingNames));

} // namespace
