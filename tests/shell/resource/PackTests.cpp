/*
 * Tests the packing tool, partly by running its program and reading status, output and errors,
 * partly by calling the Packing functions directly where exceptions or injected faults are needed.
 * Inputs are written to the game folder, and keys, packages and releases go to the work folder.
 * The last test closes the circle by launching the game from a packed zip file and loading an
 * asset out of it.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Signature.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "shell/resource/ResourceTest.h"
#include "support/ChildProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/Paths.h"
#include "support/shell/ShellTest.h"

#include <filesystem>

namespace
{

using namespace Engine;
using namespace Testing;
using namespace testing;

class PackTool : public ResourceTest
{
protected:
    // Puts the path of the built program in front, so callers pass only the arguments. The result
    // is matched elsewhere as status, output and error text, in that order.
    static ProgramResult Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), BuildPath("bin/zulmar-pack"));
        return RunProgram(arguments);
    }
};

TEST_F(PackTool, MakesAKeyAndAReleaseFromTheCommandLine)
{
    const std::string key = work / "new.pem";
    EXPECT_EQ(Run({"keygen", "--out", key}).status, 0);
    // Only the owner may read or write the private key.
    EXPECT_EQ(std::filesystem::status(key).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(RunProgram({"openssl", "pkey", "-in", key, "-noout"}).status, 0);
    // A second run with the same path must fail and name the file instead of replacing a key that
    // may be in use.
    EXPECT_THAT(Run({"keygen", "--out", key}), FieldsAre(1, "", HasSubstr(key)));
    // Status 2 marks wrong arguments, here the options left out, while the refused key above gave
    // status 1.
    EXPECT_EQ(Run({"release", game.Path(), "--key", key}).status, 2);

    SetAssets({{"a", "a"}});
    game.Write("Packaged/GameConfig.json", R"({"APPVersion": "1.2.3", "Channel": 4})");
    EXPECT_THAT(Run({"release", game.Path(), "--key", key, "--resource-version", "12", "--base-url", "http://cdn/r/",
                     "--out", work / "release/"}),
                FieldsAre(0, HasSubstr("1 of 1"), HasSubstr("warning: ")));

    const std::string page = ReadTextFile(work / "release/version.php");
    EXPECT_THAT(ReadRecord<Zulmar::BuildInfoBackground>(page, "page"),
                FieldsAre("1.2.3", "12", "http://cdn/r", _, _, _));
    EXPECT_EQ(ReadTextFile(work / "release/com.example.game_version.php"), page);
    EXPECT_THAT(ReadRecord<Zulmar::VersionInfo>(ReadTextFile(work / "release/VersionInfo.json"), "record"),
                FieldsAre("1.2.3", 12, Gt(0), _, Gt(0), _, Gt(0)));
}

TEST_F(PackTool, NamesTheRangeOfAResourceVersion)
{
    SetAssets({{"a", "a"}});
    const auto pack = [&](const char* version)
    {
        return Run({"package", game.Path(), "--key", work / "key.pem", "--resource-version", version, "--out",
                    work / "package"});
    };
    const char* const refusal =
        "--resource-version: {0} is not a resource version, which is a whole number from 0 to 2147483647.\n";
    // 2147483648 is one more than the greatest 32-bit signed number. The others show that signs,
    // spaces, fractions, hex and an empty value are refused rather than read in part.
    for (const char* version : {"-1", "1.5", "two", "2147483648", "0x10", "+1", "", " 1"})
        EXPECT_THAT(pack(version), FieldsAre(2, "", StartsWith(Format(refusal, version))));
    EXPECT_EQ(pack("2147483647").status, 0);

    // It is read in decimal, leading zeros and all.
    EXPECT_EQ(Run({"release", game.Path(), "--key", work / "key.pem", "--resource-version", "010", "--base-url",
                   "http://cdn/r", "--out", work / "release"})
                  .status,
              0);
    // Read as octal, "010" would have come out as 8.
    EXPECT_EQ(ReadRecord<Zulmar::VersionInfo>(ReadTextFile(work / "release/VersionInfo.json"), "record")
                  .InternalResourceVersion,
              10);
}

TEST_F(PackTool, RefusesABaseAddressThatIsNotOnTheWebAndWritesNothing)
{
    SetAssets({{"a", "a"}});
    for (const char* address : {"notaurl", "ftp://cdn.example.com/game", "file:///srv/game", "https//cdn"})
    {
        EXPECT_THAT(Run({"release", game.Path(), "--key", work / "key.pem", "--resource-version", "1", "--base-url",
                         address, "--out", work / "release"}),
                    FieldsAre(2, "",
                              StartsWith(Format("--base-url: {0} is not an http or https address, such as "
                                                "https://cdn.example.com/game.",
                                                address))));
        // The address is checked before the output folder is made, so a refusal leaves no trace.
        EXPECT_FALSE(FolderExists(work / "release"));
    }
}

TEST_F(PackTool, WarnsOfAProjectWhoseModuleHasNotBeenBuilt)
{
    SetAssets({{"a", "a"}});
    // Slips the property in behind every opening brace, which yields the wanted config only while
    // that file is a single flat object with at least one member, as the inserted text ends in a
    // comma.
    game.Write("Packaged/PackageConfig.json",
               ReplaceAll(ReadTextFile(game / "Packaged/PackageConfig.json"), "{", R"({"HotfixModule": "Hello", )"));
    const auto pack = [&]
    {
        return Run(
            {"package", game.Path(), "--key", work / "key.pem", "--resource-version", "1", "--out", work / "package"});
    };
    const std::string folder = "Assets/GameMain/GMResources/HotfixDLL/";
    // A missing module is only a warning: the package is still written and the status stays 0. The
    // text goes from two missing files to one and then disappears as the files are added below.
    EXPECT_THAT(pack(),
                FieldsAre(0, HasSubstr("Wrote"),
                          Format("zulmar-pack: warning: {0}: the module has not been built: '{1}Hello.dll.bytes' "
                                 "and '{1}Hello.pdb.bytes' are missing, so the game will not start.\n",
                                 game.Path(), folder)));
    game.Write(folder + "Hello.dll.bytes", "code");
    EXPECT_THAT(pack(), FieldsAre(0, _, HasSubstr("'" + folder + "Hello.pdb.bytes' is missing")));
    game.Write(folder + "Hello.pdb.bytes", "symbols");
    EXPECT_THAT(pack(), FieldsAre(0, _, ""));
}

TEST_F(PackTool, AKeyIsWholeOrAbsentWhateverBefallsItsMaking)
{
    const TempFolder keys;
    for (const FileFault fault : {FileFault::FailOnce, FileFault::PowerCutKeepingNames})
    {
        bool hasStruck = true;
        // Moves the fault one operation further each time and stops after the first run that it
        // did not reach.
        for (int operation = 1; hasStruck; ++operation)
        {
            SCOPED_TRACE(Format("fault {0} at operation {1}", static_cast<int>(fault), operation));
            EmptyFolder(keys.Path());
            {
                const FaultyFileSystem files(keys.Path(), fault, operation);
                // Whether the call throws is not judged here, since the fault may or may not
                // surface as an error; what counts is the state of the folder afterwards.
                try
                {
                    Packing::MakeKey(keys / "key.pem");
                }
                catch (const IoError&)
                {
                }
                hasStruck = files.HasStruck();
            }
            // The faulty file system is gone by now, so this looks at what really stayed on the
            // disk.
            if (FileExists(keys / "key.pem"))
            {
                // A key file cut short would not parse, so reading the public key out of it proves
                // that it is whole.
                EXPECT_NO_THROW(PublicKeyOf(ReadTextFile(keys / "key.pem")));
            }
            else if (fault == FileFault::FailOnce)
            {
                EXPECT_THAT(ListFilesRecursively(keys.Path()), IsEmpty());
            }
        }
    }
}

TEST_F(PackTool, PackingAgainDoesNotMakeAnInstallLookOutdated)
{
    SetAssets({{"a", "a"}});
    MakePackage(1);
    const Zulmar::VersionInfo release = MakeRelease(2);

    // Version 1 is packed once more from unchanged assets, after a release was made in between.
    // The record must equal the first one in full, its VersionDatetime included, or an installed
    // game would seem to differ from its package.
    EXPECT_EQ(Packing::MakePackage(Options(1, "package")), packaged);
    EXPECT_GE(release.VersionDatetime, packaged.VersionDatetime);
}

TEST_F(PackTool, AnErrorNamesItsFileAndLeavesTheEarlierOutput)
{
    // Each pair holds the rules and a piece of text that the error must contain: a name that
    // climbs out of the folder, a rule without a matching asset, an unknown load type, a clash
    // with the name List.dat, a reserved extension and a misspelled property.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name": "../up", "assets": ["Assets/a"]}])", "../up"},
        {R"([{"name": "r", "assets": ["Assets/none"]}])", "takes no asset"},
        {R"([{"name": "r", "loadType": 7, "assets": ["Assets/a"]}])", "loadType"},
        {R"([{"name": "List", "assets": ["Assets/a"]}])", "List.dat"},
        {R"([{"name": "r", "extension": "tmp", "assets": ["Assets/a"]}])", "temporary"},
        {R"([{"name": "r", "asets": []}])", "asets"}};
    SetAssets({{"a", "a"}});
    MakePackage(1);
    const std::vector<std::string> before = ListFilesRecursively(work.Path());

    for (const auto& [rules, problem] : cases)
    {
        game.Write("Resources.json", rules);
        EXPECT_THAT([&] { MakePackage(2); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Resources.json"), HasSubstr(problem))));
    }
    // The rules are valid again, so the errors from here on come from the output place or the
    // assets.
    game.Write("Resources.json", "[]");
    EXPECT_THAT([&] { Packing::MakePackage(Options(2, ".")); }, ThrowsMessage<Error>(HasSubstr("in the way")));

    // The link leads nowhere, so packing fails on reading this asset. Both forms of output, folder
    // and zip file, are tried.
    std::filesystem::create_symlink("nowhere", game / "Assets/z");
    for (const char* out : {"package", "package.zip"})
        EXPECT_THAT([&] { MakePackage(2, out); }, ThrowsMessage<Error>(HasSubstr("Assets/z")));
    // Compares the file names, so neither a half-made package nor a temporary file may have been
    // left by the failed attempts.
    EXPECT_EQ(ListFilesRecursively(work.Path()), before);
}

using PackedSample = ShellTest;

TEST_F(PackedSample, BootsFromAZipFileAndKeepsAStreamOpenOnlyWhileItsAssetIsHeld)
{
    const TempFolder work;
    const std::string name = WriteAsset("a.txt", "scrambled");
    PatchPackaged("GameConfig.json", R"({"ResourceMode": 1, "ResourceType": 7, "UseSdk": false})");
    Packing::MakeKey(work / "key.pem");
    Packing::MakePackage({project.Path(), work / "key.pem", 1, work / "game.zip"});
    const std::string zip(AsText(ReadFile(work / "game.zip")));
    // Neither the asset's text nor the config may be readable in the raw zip bytes, and the
    // signing key must not have been packed along.
    EXPECT_FALSE(Contains(zip, "scrambled") || Contains(zip, "APPVersion") || Contains(zip, "PRIVATE KEY"));
    // Counts the descriptors of this process that refer to the zip file, by following the links in
    // /proc/self/fd, which ties the test to Linux.
    const auto openCount = [&]
    {
        const auto isZip = [&](const std::filesystem::path& link)
        {
            // A descriptor can vanish between listing and looking, as the one used for the listing
            // does. With an error code, equivalent then returns false instead of throwing.
            std::error_code closedMeanwhile;
            return std::filesystem::equivalent(link, work / "game.zip", closedMeanwhile);
        };
        return std::count_if(std::filesystem::directory_iterator("/proc/self/fd"), {}, isZip);
    };

    Launch({work / "game.zip", false, data.Path()});
    Step();
    const Engine::Ref<Framework::ResourceService> resources = Zulmar::GameEntry::Resource;
    std::shared_ptr<Asset> asset;
    // The load is started from the callback because assets can be loaded only once the resources
    // are set up.
    resources->InitResources(
        [&] { resources->LoadAsset(name, {[&](auto&, auto& loaded, float, auto&) { asset = loaded; }}); });
    ASSERT_TRUE(StepUntil([&] { return asset != nullptr; }));
    EXPECT_EQ(dynamic_cast<TextAsset&>(*asset).Text(), "scrambled");
    EXPECT_EQ(openCount(), 1);

    resources->UnloadAsset(asset);
    // No step lies between the unload and this check, so the stream must be closed within
    // UnloadAsset itself.
    EXPECT_EQ(openCount(), 0);
}

} // namespace
