/*
 * Drives a small game through packing, start-up, list update, check and file update, so that a
 * test can call each stage as one blocking step. Packing turns the files in `game` into a package
 * or release under `work`, and Start launches a run on the package with `data` as its writable
 * folder. The waiting methods hand the service a callback that fills a local, then step frames
 * until it is filled. Assets and resource type have to be set before packing, and packing comes
 * before Start. Unpack and HotUpdate chain the list, check and update stages, stopping at the
 * first that fails.
 */
#include "shell/resource/ResourceTest.h"

#include "engine/base/Format.h"
#include "engine/http/Address.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "framework/resource/ResourceEvents.h"
#include "shell/core/GameEntry.h"
#include "shell/core/GameResourceScheme.h"
#include "shell/core/Utility.h"
#include "shell/core/XorStream.h"

namespace Testing
{

using namespace Engine;
using namespace Framework;
using namespace Zulmar;

namespace
{

// One text serves both sides: the constructor writes it for the packer and Start gives it to the
// running shell, so names and keys agree. The tests spell out some of its values, such as the
// "dat" extension, so a change here has to be made there too.
constexpr std::string_view TestPackageConfig =
    R"({"RemoteVersionListName": "List", "LocalVersionListName": "Local", "DefaultExtension": "dat",
        "TempExtension": "tmp", "ResourceRoot": "Root", "VersionFileName": "Version.txt",
        "AESKey": "0123456789abcdef", "MD5Key": "salt"})";

// The call is wanted for its effect during static initialization; the constant only gives it a
// place to stand.
[[maybe_unused]] const bool s_worksInMemory = KeepTempFoldersInMemory();

} // namespace

ResourceTest::ResourceTest()
{
    game.Write("Manifest.json", R"({"identifier": "com.example.game"})");
    game.Write("Packaged/PackageConfig.json", TestPackageConfig);
    SetResourceType(0);
    Packing::MakeKey(work / "key.pem");
}

void ResourceTest::SetAssets(const AssetFiles& assets)
{
    // Emptying drops what an earlier set left, so that a later version can lack an asset. Before
    // the first set there is no folder to empty.
    if (FolderExists(game / "Assets"))
        EmptyFolder(game / "Assets");
    for (const auto& [name, content] : assets)
        game.Write("Assets/" + name, content);
}

void ResourceTest::SetResourceType(int type)
{
    resourceType = type;
    // Doubled braces are the format's escape: type 7 writes {"APPVersion": "1.0.0",
    // "ResourceType": 7}.
    game.Write("Packaged/GameConfig.json", Format(R"({{"APPVersion": "1.0.0", "ResourceType": {0}}})", type));
}

Packing::PackOptions ResourceTest::Options(int version, const std::string& outName) const
{
    // Package and release are signed with the same key file, so a run of the package accepts the
    // release's list. A test that overwrites key.pem gets releases that the run refuses.
    return {game.Path(), work / "key.pem", version, work / outName, "http://127.0.0.1/"};
}

void ResourceTest::MakePackage(int version, const std::string& outName)
{
    packaged = Packing::MakePackage(Options(version, outName));
    packagePath = work / outName;
}

VersionInfo ResourceTest::MakeRelease(int version)
{
    return Packing::MakeRelease(Options(version, "release"));
}

void ResourceTest::Start(ResourceMode mode)
{
    // `data` is not emptied here, so a second Start in one test finds what the earlier run stored.
    Launch({packagePath, false, data.Path()});
    Utility::Resource::SetPackageInfo(ReadRecord<Utility::PackageConfigInfo>(TestPackageConfig, "PackageConfig"));
    Utility::Resource::SetEncryptType(resourceType);
    GameEntry::UsePackedResource = usePackaged;
    if (resourceType == 7)
        XorStreamSetup::InitializeXorStream(true);

    // Subscribing comes before the services are added, so the record covers the whole run.
    RecordEvents();
    downloads = Add<DownloadService>();
    resources = Add<ResourceService>();
    // Mode and scheme have to be in place before Step, whose first frame already reads with them.
    resources->resourceMode = mode;
    resources->SetScheme(CreateGameResourceScheme());
    Step();
    // The first frame has started reading the installed list, and a test may go on to swap the file system.
    resources->WaitUntilIdle();
}

void ResourceTest::RecordEvents()
{
    events.clear();
    const Engine::Ref<EventService> service = Add<EventService>();
    // `Event` is deduced from a plain function pointer. Deduction does not look through a lambda's
    // conversion, hence the unary plus on each lambda passed below.
    const auto record = [&]<class Event>(std::string (*describe)(const Event&))
    {
        service->Subscribe(Event::EventId,
                           [this, describe](const std::any&, const GameEventArgs& e)
                           {
                               // Update raises the flag and its completion lowers it, so an event
                               // outside any Update fails the test as well.
                               EXPECT_TRUE(m_isUpdating) << "an event after the completion";
                               const auto& event = dynamic_cast<const Event&>(e);
                               events[event.name].push_back(describe(event));
                           });
    };
    record(+[](const ResourceUpdateStartEventArgs&) { return std::string("start"); });
    record(+[](const ResourceUpdateChangedEventArgs& e) { return Format("changed {0}", e.currentLength); });
    record(+[](const ResourceUpdateSuccessEventArgs& e) { return Format("success {0}", e.compressedLength); });
    record(+[](const ResourceUpdateFailureEventArgs& e)
           { return Format("failure {0}/{1} {2}", e.retryCount, e.totalRetryCount, e.errorMessage); });
}

std::string ResourceTest::UpdateList(const VersionInfo& record)
{
    // The optional tells "no answer yet" from success, which is an empty text. If the wait runs
    // out, EXPECT_TRUE only records it, and value() then throws and ends the test.
    std::optional<std::string> outcome;
    resources->UpdateVersionList(record.VersionListLength, record.VersionListHashCode, record.VersionListZipLength,
                                 record.VersionListZipHashCode,
                                 {[&](auto&, auto&) { outcome = ""; }, [&](auto&, auto& error) { outcome = error; }});
    EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    return outcome.value();
}

ResourceCheckResult ResourceTest::Check(ResourceCheck check)
{
    std::optional<ResourceCheckResult> outcome;
    resources->CheckResources([&](const ResourceCheckResult& result) { outcome = result; }, check);
    EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    return outcome.value();
}

bool ResourceTest::Update()
{
    bool outcome = false;
    // The flag goes up before the request: set afterwards, it would undo a completion that came
    // within the call, and the wait would run out.
    m_isUpdating = true;
    resources->UpdateResources(
        [&](bool result)
        {
            outcome = result;
            m_isUpdating = false;
        });
    EXPECT_TRUE(StepUntil([&] { return !m_isUpdating; }));
    return outcome;
}

bool ResourceTest::Unpack()
{
    // The package itself acts as the server. With `usePackaged` the list alone is enough, and the
    // test still has to call Check before it can load; without it, Check and Update copy the
    // resources into the emptied folder.
    resources->updatePrefixUri = PathToAddress(resources->ReadOnlyPath());
    Utility::Path::ClearDirectory(resources->ReadWritePath());
    return UpdateList(packaged).empty() && (usePackaged || Check().updateCount == 0 || Update());
}

bool ResourceTest::HotUpdate(const std::string& address, const VersionInfo& record)
{
    resources->updatePrefixUri = address;
    // A list that is already at the record's version is not fetched again, and an update count of
    // 0 skips Update.
    const bool hasList = resources->CheckVersionList(record.InternalResourceVersion) == CheckVersionListResult::Updated;
    return (hasList || UpdateList(record).empty()) && (Check().updateCount == 0 || Update());
}

void ResourceTest::StartLoad(const std::string& name, AssetFiles& loaded, AssetFiles& errors)
{
    // `loaded` and `errors` are held by reference and must outlive the load, while `name` is
    // copied. The text is taken before the asset is unloaded.
    const auto onLoaded = [&loaded, name, this](auto&, const std::shared_ptr<Asset>& asset, float, auto&)
    {
        loaded[name] = AsText(dynamic_cast<TextAsset&>(*asset).bytes);
        resources->UnloadAsset(asset);
    };
    const auto onFailed = [&errors, name](auto&, auto, auto& error, auto&) { errors[name] = error; };
    resources->LoadAsset("Assets/" + name, {onLoaded, onFailed});
}

std::string ResourceTest::Load(const std::string& name)
{
    AssetFiles outcome;
    // One map takes both outcomes, so its single entry is either the content or the error.
    StartLoad(name, outcome, outcome);
    EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    return outcome[name];
}

AssetFiles ResourceTest::LoadAll(const AssetFiles& wanted)
{
    AssetFiles loaded;
    AssetFiles errors;
    // All loads are started before the first step, so they overlap. Errors count towards the end
    // of the wait but are dropped, and a failed asset shows as a missing entry.
    for (const auto& [name, content] : wanted)
        StartLoad(name, loaded, errors);
    EXPECT_TRUE(StepUntil([&] { return loaded.size() + errors.size() == wanted.size(); }));
    return loaded;
}

std::vector<std::string> ResourceTest::StoredFiles() const
{
    return ListFilesRecursively(data / "Resources");
}

void ResourceTest::Damage(const std::string& path, std::optional<std::size_t> offset)
{
    Bytes bytes = ReadFile(path);
    // Flipping the lowest bit keeps the length, so only a look at the content can notice it. An
    // offset past the end makes at() throw.
    bytes.at(offset.value_or(bytes.size() - 1)) ^= std::byte(1);
    WriteFile(path, bytes);
}

} // namespace Testing
