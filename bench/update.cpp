// A hot update of 2,000 incompressible files from nginx, verified and durable, against curl and sync.

#include "Compare.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/host/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventService.h"
#include "framework/download/DownloadService.h"
#include "framework/resource/ResourceService.h"
#include "pack/packing/Packer.h"
#include "shell/core/GameResourceScheme.h"
#include "support/Nginx.h"
#include "support/Noise.h"
#include "support/Paths.h"

#include <malloc.h>

#include <fstream>
#include <thread>

namespace
{

using namespace Engine;
using Testing::TempFolder;

// 268,435,456 bytes, shared out evenly with the rest dropped: 2,000 files get 134,217 bytes each.
constexpr std::size_t TotalLength = 256 << 20;

/// A line of /proc/self/status, in MiB.
double MemoryFigure(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    // Reads word by word, and the number follows the name. The name must match the whole word,
    // colon included, as in "VmRSS:".
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == name && status >> kibibytes)
            return kibibytes / 1024;
    throw Error("The memory in use cannot be read.");
}

/// An empty package, and a release of `fileCount` files on a server.
class Scenario
{
public:
    explicit Scenario(std::size_t fileCount)
    {
        for (const std::string name : {"Packaged/PackageConfig.json", "Packaged/GameConfig.json"})
            m_work.Write("project/" + name, ReadTextFile(Testing::SourcePath("sample/project/" + name)));
        m_work.Write("project/Manifest.json", "{}");
        Packing::MakeKey(m_work / "key.pem");
        // Packaged before the files below are written, so that an update has to fetch all of them.
        Packing::MakePackage({m_work / "project", m_work / "key.pem", 1, m_work / "package"});
        // Each file gets its own number as the second argument of Noise.
        for (std::size_t i = 0; i < fileCount; ++i)
            m_work.Write(Format("project/Assets/{0}.bytes", i), Testing::Noise(TotalLength / fileCount, i));
        // The record holds the lengths and hash codes of the version list, which Update() passes
        // on to the resource service.
        m_record = Packing::MakeRelease({m_work / "project", m_work / "key.pem", 2, m_work / "release"});
        m_server.emplace(m_work / "release");
        m_app.emplace(LaunchOptions{m_work / "package", false, m_work / "data"});

        const Ref<SceneObject> services = SceneObject::Create("Services");
        services->AddComponent<Framework::EventService>();
        services->AddComponent<Framework::DownloadService>();
        m_resources = services->AddComponent<Framework::ResourceService>();
        m_resources->SetScheme(Zulmar::CreateGameResourceScheme());
        m_resources->updatePrefixUri = m_server->Url();
        // One frame for the services to start in, before the first update is asked for.
        m_app->Step(0);
    }

    double TimeUpdate()
    {
        // The order matters: the data folder is emptied, free heap memory goes back to the system,
        // the peak is reset, and then the present use is read. The peak after the update less that
        // figure is what the update added, and the largest of all rounds is kept.
        StartAfresh();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << 5; // Resets the peak.
        const double before = MemoryFigure("VmRSS:");
        const double seconds = Bench::Seconds([&] { Update(); });
        addedMemory = std::max(addedMemory, MemoryFigure("VmHWM:") - before);
        return seconds;
    }

    double TimeCurl()
    {
        std::string transfers;
        // Writes one pair of lines for each file of the release, the address and the place in the
        // data folder. This is done before the clock starts.
        for (const std::string& name : ListFilesRecursively(m_work / "release"))
            transfers += Format("url = {0}\noutput = {1}\n", m_server->Url(name), m_work / "data/" + name);
        const std::string list = m_work.Write("transfers", transfers);
        StartAfresh();
        return Bench::Seconds(
            [&]
            {
                // The sync belongs to the timed part, because the update it is compared with
                // leaves its files durable. With --fail, an HTTP error gives a status other than
                // 0.
                if (Testing::RunProgram({"curl", "--silent", "--fail", "--parallel", "--config", list}).status != 0 ||
                    Testing::RunProgram({"sync", "-f", m_work / "data"}).status != 0)
                    throw Error("The baseline failed.");
            });
    }

    double addedMemory = 0;

private:
    void StartAfresh() const
    {
        // Both sides start from an empty data folder. The sync writes out what earlier work left
        // behind, so that it is not charged to the next round.
        EmptyFolder(m_work / "data");
        FileSystem::Current().SyncVolume(m_work.Path());
    }

    // Runs the three stages as a chain of callbacks: the version list, then the check of the
    // resources, then their download.
    void Update()
    {
        // Empty while the update runs, then true or false for its outcome. The callbacks refer to
        // this local, and the loop below does not leave before one of them has set it.
        std::optional<bool> result;
        const auto update = [&](auto&) { m_resources->UpdateResources([&](bool arrived) { result = arrived; }); };
        m_resources->UpdateVersionList(
            m_record.VersionListLength, m_record.VersionListHashCode, m_record.VersionListZipLength,
            m_record.VersionListZipHashCode,
            {[&](auto&, auto&) { m_resources->CheckResources(update); }, [&](auto&, auto&) { result = false; }});
        while (!result)
        {
            // About a sixtieth of a second, so the update gets its steps at the pace of a game and
            // not as fast as the processor allows.
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
            m_app->Step(1.0f / 60);
        }
        if (!*result)
            throw Error("The update failed.");
    }

    // Declared first and so destroyed last, after the application and the server that use its
    // folders.
    TempFolder m_work;
    Zulmar::VersionInfo m_record;
    std::optional<Testing::Nginx> m_server;
    std::optional<Application> m_app;
    Ref<Framework::ResourceService> m_resources;
};

} // namespace

int main()
{
    {
        // A block of its own, so that this application, its server and its files are gone before
        // the next scenario is built. One file as long as all 2,000 together shows how the memory
        // depends on the size of a file.
        Scenario oneFile(1);
        oneFile.TimeUpdate();
        std::printf("  added memory for one file of 256 MiB: %.1f MiB\n", oneFile.addedMemory);
    }
    Scenario scenario(2000);
    const double ratio =
        Bench::Compare({"2,000 files, 256 MiB, at 60 frames a second", [&] { return scenario.TimeUpdate(); }},
                       {"curl --parallel, then sync -f", [&] { return scenario.TimeCurl(); }}, 7);
    // The highest figure of the seven timed updates. Curl's memory is not in it, as it is read
    // from this process alone.
    std::printf("  added memory for 2,000 files: %.1f MiB\n", scenario.addedMemory);
    Bench::ReportRatio("update", ratio);
}
