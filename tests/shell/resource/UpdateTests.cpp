/*
 * Checks how an install moves from one signed version to the next, and what stays loadable when
 * the server, the list or stored files go wrong. Most tests begin with Prepare, which installs
 * `first` as version 1 and releases `second` as version 2. They then offer the release through a
 * scripted server or a file address, and compare what loads with one of the two sets. The recorded
 * events tell which files were fetched, and a second Start on the same data folder tells what
 * outlived the run.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/crypto/Signature.h"
#include "engine/http/Address.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Package.h"
#include "framework/core/EventService.h"
#include "framework/resource/VersionList.h"
#include "shell/core/Utility.h"
#include "shell/resource/ResourceTest.h"
#include "support/LogCapture.h"
#include "support/Nginx.h"
#include "support/Noise.h"
#include "support/ScriptedServer.h"

namespace
{

using namespace Engine;
using namespace Framework;
using namespace Testing;
using namespace testing;
using Zulmar::VersionInfo;

// Holds the two versions that most tests move between. A test that changes `usePackaged` does so
// before Prepare, because Start passes it on to the shell.
class ResourceUpdate : public ResourceTest
{
protected:
    /// Version 1 is installed, and version 2 is released.
    void Prepare()
    {
        // Each packing step takes the assets folder as it stands, so the sets and the packing
        // calls have to alternate in this order.
        SetAssets(first);
        MakePackage(1);
        SetAssets(second);
        release = MakeRelease(2);
        Start();
        // A failed ASSERT_TRUE returns from Prepare only; the test that called it goes on.
        ASSERT_TRUE(Unpack());
    }

    // Answers the file name used both in a release and in the package's Root folder. Once stored,
    // the same resource is called "Assets/NAME.dat" instead.
    static std::string RemoteName(const std::string& asset)
    {
        return Zulmar::Utility::Resource::GetResourceFileName("Assets/" + asset, "", "", true);
    }

    /// Serves the release, with `spoil` applied to the answers for one file.
    ScriptedServer::Script Serve(const std::string& fileName = "", std::function<void(ServerReply&)> spoil = nullptr)
    {
        // The script outlives this call, so it holds copies of the name and of `spoil`. It reads
        // the file anew for each request, and the target brings its own slash: "/abc" is read from
        // "release/abc".
        return [this, fileName, spoil](const ServerCall& call)
        {
            ServerReply reply{.body = std::string(AsText(ReadFile(work / "release" + call.target)))};
            if (call.target == "/" + fileName)
                spoil(reply);
            return reply;
        };
    }

    // The sets cover each kind of change: "same" stays, "noise" keeps its length but not its
    // bytes, "text" grows from 3 to 9000 characters, "old/gone" goes and "new" comes. An update
    // therefore has three files to fetch.
    const AssetFiles first{{"same", "same"}, {"noise", Noise(3000, 1)}, {"text", "one"}, {"old/gone", "gone"}};
    const AssetFiles second{{"same", "same"}, {"noise", Noise(3000, 2)}, {"text", std::string(9000, 't')}, {"new", ""}};
    VersionInfo release;
};

// Takes load types 0 to 7 through three stages: read straight from the zip package, unpacked into
// the data folder, then updated over HTTP. After each stage the whole set of assets has to load.
TEST_F(ResourceUpdate, EveryLoadTypeIsUnpackedUpdatedFromNginxAndLoaded)
{
    // The seed makes the versions differ: 1 fills "text" with 'b' and writes "1" to "tiny", 2
    // gives 'c' and "2". The "pair" folder holds two assets, one with a space in its name and one
    // outside ASCII.
    const auto version = [](unsigned seed)
    {
        AssetFiles assets;
        for (int type = 0; type < 8; ++type)
        {
            assets[Format("{0}/noise", type)] = Noise(140'000, seed + type);
            assets[Format("{0}/text", type)] = std::string(140'000, static_cast<char>('a' + seed));
            assets[Format("{0}/tiny", type)] = std::to_string(seed);
            assets[Format("{0}/pair/a b", type)] = "first";
            assets[Format("{0}/pair/图", type)] = Noise(301, seed);
        }
        return assets;
    };
    std::string rules;
    // Four bundles for each of eight types make 32. Type 3 and "text" give the name "r/text",
    // variant "3" and extension "x", which is stored as "r/text.3.x".
    for (int type = 0; type < 8; ++type)
        for (const char* name : {"noise", "text", "tiny", "pair"})
            rules += Format(R"(,{{"name": "r/{1}", "variant": "{0}", "extension": "x", "loadType": {0},
                                  "assets": ["Assets/{0}/{1}"]}})",
                            type, name);
    // Each rule starts with a comma, and substr(1) drops the first one to leave a valid JSON
    // array. The rules have to be written before packing.
    game.Write("Resources.json", "[" + rules.substr(1) + "]");
    SetResourceType(7);
    SetAssets(version(1));
    MakePackage(1, "package.zip");
    SetAssets(version(2));
    release = MakeRelease(2);

    // Bundles of type 7 start at odd and even offsets in the zip file.
    Start(ResourceMode::Package);
    const auto parity = [](const char* name)
    {
        const std::string fileName =
            Zulmar::Utility::Resource::GetResourceFileName(Format("r/{0}", name), "7", "x", true);
        return Package::Find("Root/" + fileName)->offset % 2;
    };
    // This guards the test's own data: if both offsets had the same parity, one of the two
    // alignments would go untried.
    EXPECT_NE(parity("noise"), parity("text"));
    bool isReady = false;
    // In package mode InitResources alone makes the assets loadable, with no list update or check.
    resources->InitResources([&] { isReady = true; });
    ASSERT_TRUE(StepUntil([&] { return isReady; }));
    EXPECT_TRUE(LoadAll(version(1)) == version(1));

    // Now Unpack has to copy each bundle into the data folder, so the next loads read stored files
    // and not the package.
    usePackaged = false;
    Start();
    ASSERT_TRUE(Unpack());
    EXPECT_TRUE(LoadAll(version(1)) == version(1));

    const Nginx server(work / "release");
    ASSERT_TRUE(HotUpdate(server.Url(), release));
    EXPECT_TRUE(LoadAll(version(2)) == version(2));
    // 34 is the 32 bundles and the two lists.
    EXPECT_THAT(StoredFiles(), AllOf(SizeIs(34), IsSupersetOf({"List.dat", "Local.dat", "r/pair.7.x"})));
    // Type 0 keeps the word "first" readable in the stored file, while the types in the loop must
    // not show it. Types 1 and 4 are not looked at.
    EXPECT_THAT(ReadTextFile(data / "Resources/r/pair.0.x"), HasSubstr("first"));
    for (const char* type : {"2", "3", "5", "6", "7"})
        EXPECT_THAT(ReadTextFile(data / Format("Resources/r/pair.{0}.x", type)), Not(HasSubstr("first"))) << type;

    // An independent program works out the released name: the MD5 of name, variant and the
    // configured "salt", as 32 hex digits. That file holds 140,000 equal characters in under 1000
    // bytes, so it was compressed.
    const std::string md5 = RunProgram({"md5sum", work.Write("name", "r/text.3salt")}).output.substr(0, 32);
    EXPECT_LT(ReadFile(work / "release/" + md5 + ".x").size(), 1000u);
}

// Each check makes the assets be found anew, but a bundle that is open stays the one open.
TEST_F(ResourceUpdate, AStreamBundleIsOpenedOnceWhateverTheChecksInBetween)
{
    game.Write("Resources.json", R"([{"name": "r", "loadType": 7, "assets": ["Assets/s"]}])");
    SetResourceType(7);
    SetAssets({{"s/1", "1"}, {"s/2", "2"}, {"s/3", "3"}, {"s/4", "4"}});
    usePackaged = false;
    MakePackage(1);
    Start();
    ASSERT_TRUE(Unpack());
    // Checks first, then loads an asset and keeps it, so its bundle stays in use across the next
    // check. No failure callback is given: a failed load shows as a wait that runs out.
    const auto checkAndHold = [&](const std::string& name)
    {
        Check();
        std::shared_ptr<Asset> asset;
        resources->LoadAsset("Assets/" + name, {[&](auto&, auto& loaded, float, auto&) { asset = loaded; }});
        EXPECT_TRUE(StepUntil([&] { return asset != nullptr; }));
        return asset;
    };

    // Each asset is let go only after the next one is held, so the bundle has a user throughout.
    // "s/4" is loaded while `third` still holds it.
    const std::shared_ptr<Asset> first = checkAndHold("s/1");
    const std::shared_ptr<Asset> second = checkAndHold("s/2");
    resources->UnloadAsset(first);
    const std::shared_ptr<Asset> third = checkAndHold("s/3");
    resources->UnloadAsset(second);
    EXPECT_EQ(Load("s/4"), "4");
}

TEST_F(ResourceUpdate, OnlyWhatDiffersFromThePackageIsFetched)
{
    Prepare();
    // Prepare ends without a check, since the package's resources are used in place, and until
    // Check has run a load answers with an error.
    EXPECT_THAT(Load("same"), HasSubstr("before the resources are ready"));
    EXPECT_EQ(Check().updateCount, 0);
    EXPECT_EQ(LoadAll(first), first);
    // The assets are read from the package, so the list is all that was stored.
    EXPECT_THAT(StoredFiles(), ElementsAre("List.dat"));
    EXPECT_EQ(resources->CheckVersionList(1), CheckVersionListResult::Updated);
    EXPECT_EQ(resources->CheckVersionList(2), CheckVersionListResult::NeedUpdate);

    ScriptedServer server(Serve());
    // One download at a time makes the order of calls fixed, which the connection check below
    // relies on.
    downloads->parallelCount = 1;
    resources->updatePrefixUri = server.Url();
    ASSERT_EQ(UpdateList(release), "");
    const ResourceCheckResult check = Check();
    // The new list has been fetched and checked but its files have not, and version 1 still loads
    // in the meantime.
    EXPECT_EQ(LoadAll(first), first);
    ASSERT_TRUE(Update());

    std::int64_t served = 0;
    std::int64_t stored = 0;
    // Adds up the lengths as released and as stored, which the check made before the update must
    // have foretold.
    for (const std::string name : {"noise", "text", "new"})
    {
        const std::size_t length = ReadFile(work / "release/" + RemoteName(name)).size();
        served += length;
        stored += ReadFile(data / "Resources/Assets/" + name + ".dat").size();
        const std::vector<std::string>& heard = events["Assets/" + name + ".dat"];
        // At least a start, one change and a success. The assertion also protects the index size()
        // - 2 below, where the last change must report the full length.
        ASSERT_THAT(heard, SizeIs(Ge(3u)));
        EXPECT_EQ(heard.front(), "start");
        EXPECT_EQ(heard[heard.size() - 2], Format("changed {0}", length));
        EXPECT_EQ(heard.back(), Format("success {0}", length));
    }
    EXPECT_THAT(check, FieldsAre(0, 0, 3, stored, served));
    // The list and three files make four calls. Calls 1 and 3 are the first and last file, and
    // sharing a connection shows that it was kept open between them.
    EXPECT_THAT(server.Calls(), SizeIs(4));
    EXPECT_EQ(server.Calls()[1].connection, server.Calls()[3].connection);
    EXPECT_EQ(LoadAll(second), second);
    EXPECT_THAT(Load("old/gone"), HasSubstr("No resource holds"));
}

TEST_F(ResourceUpdate, ABadServerIsReportedAndLeavesTheInstallAlone)
{
    // Pairs a part of the expected error with the fault that causes it. An added or missing byte
    // changes the length, while the flipped bit keeps it, so only the content can give that one
    // away. The last case redirects to a local file.
    const std::pair<const char*, std::function<void(ServerReply&)>> cases[] = {
        {"404", [](ServerReply& reply) { reply.status = 404; }},
        {"500", [](ServerReply& reply) { reply.status = 500; }},
        {"", [](ServerReply& reply) { reply.fault = ServerFault::Cut, reply.faultAt = 9; }},
        {"stalled", [](ServerReply& reply) { reply.fault = ServerFault::Stall, reply.faultAt = 9; }},
        {"beyond", [](ServerReply& reply) { reply.fault = ServerFault::Endless; }},
        {"instead of", [](ServerReply& reply) { reply.body += "x"; }},
        {"instead of", [](ServerReply& reply) { reply.fault = ServerFault::NoLength, reply.body.pop_back(); }},
        {"The file", [](ServerReply& reply) { reply.body[reply.body.size() / 2] ^= 1; }},
        {"", [&](ServerReply& reply) { reply = {302, "", {"Location: " + PathToAddress(work / "key.pem")}}; }}};
    usePackaged = false;
    Prepare();
    // One retry means two attempts, reported as "failure 0/1" and then "failure 1/1".
    resources->updateRetryCount = 1;
    ScriptedServer server(Serve());

    for (const std::string asset : {"noise", "text"})
        for (const auto& [error, spoil] : cases)
        {
            SCOPED_TRACE(asset + " " + error);
            // A stall has to wait out the timeout, so it runs for one asset only and with 0.05
            // seconds. The other cases get 30, so that they fail by their own fault and not by the
            // clock.
            const bool stalls = error == std::string("stalled");
            if (stalls && asset == "text")
                continue;
            // Removes the partial file of the case before, so no case depends on bytes left by
            // another.
            FileSystem::Current().Remove(data / "Resources/Assets/" + asset + ".dat.tmp");
            downloads->timeoutSeconds = stalls ? 0.05f : 30;
            server.SetScript(Serve(RemoteName(asset), spoil));
            events.clear();

            EXPECT_FALSE(HotUpdate(server.Url(), release));

            std::vector<std::string> heard = events["Assets/" + asset + ".dat"];
            // How much arrives before the failure differs from case to case, so the progress
            // events are left out of the comparison.
            std::erase_if(heard, [](const std::string& event) { return event.starts_with("changed"); });
            EXPECT_THAT(heard, ElementsAre("start", StartsWith("failure 0/1"), "start",
                                           AllOf(StartsWith("failure 1/1"), HasSubstr(error))));
            EXPECT_EQ(LoadAll(first), first);
        }

    // The next run still has the old version, and a sound server is asked only for what was given up.
    Start();
    Check();
    EXPECT_EQ(LoadAll(first), first);
    server.SetScript(Serve());
    ASSERT_TRUE(HotUpdate(server.Url(), release));
    EXPECT_THAT(events, ElementsAre(Key("Assets/text.dat")));
    EXPECT_EQ(LoadAll(second), second);
    // With `usePackaged` off the data folder holds the complete version 2, including the unchanged
    // "same". The file of "old/gone" is deleted, and so is the folder that it leaves empty.
    EXPECT_THAT(StoredFiles(), ElementsAre("Assets/new.dat", "Assets/noise.dat", "Assets/same.dat", "Assets/text.dat",
                                           "List.dat", "Local.dat"));
    EXPECT_FALSE(FolderExists(data / "Resources/Assets/old"));
}

TEST_F(ResourceUpdate, AListMustMatchItsRecordAndBearOurSignature)
{
    Prepare();
    resources->updatePrefixUri = PathToAddress(work / "release");
    // Copies the true record and changes one figure, so each error below comes from that figure
    // alone.
    const auto with = [&](std::int32_t VersionInfo::* figure, std::int32_t value)
    {
        VersionInfo record = release;
        record.*figure = value;
        return record;
    };
    EXPECT_THAT(UpdateList(with(&VersionInfo::VersionListLength, -1)), HasSubstr("impossible length"));
    EXPECT_THAT(UpdateList(with(&VersionInfo::VersionListLength, 10)), HasSubstr("cannot be unpacked"));
    EXPECT_THAT(UpdateList(with(&VersionInfo::VersionListZipHashCode, 10)), HasSubstr("hash code"));
    EXPECT_THAT(UpdateList(with(&VersionInfo::VersionListHashCode, 10)), HasSubstr("no file"));

    // MakeRelease signs with whatever key.pem holds. This release therefore matches its own
    // record, and only the signature differs from what the installed package expects.
    work.Write("key.pem", GeneratePrivateKey());
    EXPECT_THAT(UpdateList(MakeRelease(2)), HasSubstr("signature"));

    // None of the refused lists has replaced the installed one or left a file behind.
    EXPECT_THAT(StoredFiles(), ElementsAre("List.dat"));
    EXPECT_EQ(Check().updateCount, 0);
    EXPECT_EQ(LoadAll(first), first);
}

TEST_F(ResourceUpdate, EvenASignedListCannotNameAFileOutsideTheFolder)
{
    const std::string key = GeneratePrivateKey();
    // Seals and opens with the same key pair, so the signature holds and only the name can be
    // refused. The harmless name comes first, to show that the helper itself raises nothing.
    const auto open = [&](const char* name, const char* variant, const char* extension)
    {
        VersionList list;
        ResourceInfo& resource = list.resources.emplace_back();
        std::tie(resource.name, resource.variant, resource.extension) = std::tuple(name, variant, extension);
        VersionList::Open(list.Seal(key), PublicKeyOf(key));
    };
    EXPECT_NO_THROW(open("a/b", "v", "x"));
    for (const char* name : {"/etc/a", "../a", "a/../../b", "a\\b", ""})
        EXPECT_THROW(open(name, "", ""), FormatError) << name;
    // Variant and extension become part of the stored file name too, so they are held to the same
    // rule.
    EXPECT_THROW(open("a", "/../../b", ""), FormatError);
    EXPECT_THROW(open("a", "", "/../../b"), FormatError);
}

TEST_F(ResourceUpdate, DamageIsNeverLoadedAndARepairFindsIt)
{
    Prepare();
    const std::string address = PathToAddress(work / "release");
    ASSERT_TRUE(HotUpdate(address, release));
    // Two files get a flipped bit at unchanged length, one in the data folder and one in the
    // package; "text" gets another length, and a stray file is added.
    Damage(data / "Resources/Assets/noise.dat");
    Damage(packagePath + "/Root/" + RemoteName("same"));
    data.Write("Resources/Assets/text.dat", "shorter");
    data.Write("Resources/stray/file.tmp", "");

    Start();
    // The ordinary check asks for one file, "text", whose length is wrong. The two flipped bits
    // pass it and are caught when the asset is loaded.
    EXPECT_THAT(Check(), FieldsAre(0, 1, 1, _, _));
    EXPECT_THAT(Load("noise"), HasSubstr("not what the signed version list says"));
    EXPECT_THAT(Load("same"), HasSubstr("not what the signed version list says"));
    EXPECT_THAT(Load("text"), HasSubstr("is missing"));

    // A repair finds all three: "noise", "same" and "text".
    EXPECT_EQ(Check(ResourceCheck::Repair).updateCount, 3);
    resources->updatePrefixUri = address;
    ASSERT_TRUE(Update());
    // A new run with zeros in each field shows that the repair was stored and that nothing is left
    // to do.
    Start();
    EXPECT_THAT(Check(), FieldsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(LoadAll(second), second);
}

TEST_F(ResourceUpdate, ALostListOrLostRecordsCostNoDownload)
{
    Prepare();
    const std::string address = PathToAddress(work / "release");
    ASSERT_TRUE(HotUpdate(address, release));
    // Both lists become unusable, but the asset files stay whole.
    Damage(data / "Resources/List.dat", 5);
    data.Write("Resources/Local.dat", "rubbish");

    Start();
    Check();
    EXPECT_EQ(LoadAll(first), first) << "the package's version stands in";
    EXPECT_EQ(resources->CheckVersionList(2), CheckVersionListResult::NeedUpdate);
    ASSERT_TRUE(HotUpdate(address, release));
    // Only the list was fetched again: the stored files were recognised without their records, so
    // no resource raised an event.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(LoadAll(second), second);

    EmptyFolder(resources->ReadWritePath());
    ASSERT_TRUE(HotUpdate(address, release));
    // With the folder empty, "noise", "text" and "new" are fetched. "same" still comes from the
    // package.
    EXPECT_THAT(events, SizeIs(3));
    EXPECT_EQ(LoadAll(second), second);
}

TEST_F(ResourceUpdate, AListThatChangesAfterTheStartIsReadAgain)
{
    Prepare();
    const std::string listPath = data / "Resources/List.dat";
    // Keeps the version 1 list from before the update, to be put back during a later run.
    const Bytes older = ReadFile(listPath);
    ASSERT_TRUE(HotUpdate(PathToAddress(work / "release"), release));

    Start();
    ASSERT_EQ(resources->CheckVersionList(2), CheckVersionListResult::Updated);
    Damage(listPath, 5);
    {
        // The capture lives in its own block, so it counts only what these two calls log.
        const LogCapture log;
        EXPECT_EQ(resources->CheckVersionList(2), CheckVersionListResult::NeedUpdate);
        Check();
        EXPECT_EQ(log.Count("Cannot use"), 2) << "once for each look at the damaged list";
    }
    EXPECT_EQ(LoadAll(first), first) << "the package's version stands in";

    // An older but valid list takes effect in the same run. Version 1 is wholly in the package, so
    // the check finds nothing to fetch.
    WriteFile(listPath, older);
    EXPECT_EQ(resources->CheckVersionList(2), CheckVersionListResult::NeedUpdate);
    EXPECT_EQ(resources->CheckVersionList(1), CheckVersionListResult::Updated);
    EXPECT_EQ(Check().updateCount, 0);
    EXPECT_EQ(LoadAll(first), first);
}

TEST_F(ResourceUpdate, TheSpeedFollowsTheBytesAndAShutdownEndsAStalledUpdate)
{
    Prepare();
    const auto stall = [](ServerReply& reply) { reply.fault = ServerFault::Stall, reply.faultAt = 1000; };
    ScriptedServer server(Serve(RemoteName("noise"), stall));
    resources->updatePrefixUri = server.Url();
    ASSERT_EQ(UpdateList(release), "");
    // Two seconds without traffic let the bytes of the list drop out of the speed.
    StepSeconds(2);
    EXPECT_EQ(downloads->CurrentSpeed(), 0);

    // UpdateResources is called directly here, so the fixture's flag stays down and its recorder
    // would fail on any event. Destroying the event service first prevents that.
    ServiceRegistry::Get<EventService>()->DestroyNow();
    resources->UpdateResources([](bool) { ADD_FAILURE() << "completed"; });
    // The server sends 1000 bytes of "noise" and then stalls, so the speed has to come close to
    // 1000; the upper bound leaves some room.
    ASSERT_TRUE(StepUntil([&] { return downloads->CurrentSpeed() > 990; }, 0));
    EXPECT_LT(downloads->CurrentSpeed(), 1200);

    // Shuts down while the download hangs. The steps afterwards give a late completion the chance
    // to show itself, which would fail the test.
    ServiceRegistry::Shutdown(ShutdownType::None);
    Step(3);
}

} // namespace
