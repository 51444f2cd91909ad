// FileDownLoad against curl: 1 GiB from nginx on loopback, to the same disk.

#include "Compare.h"
#include "engine/base/Error.h"
#include "engine/host/Application.h"
#include "engine/io/FileSystem.h"
#include "shell/startup/FileDownLoad.h"
#include "support/Nginx.h"
#include "support/Noise.h"

#include <sys/resource.h>

#include <future>

using namespace Engine;
using namespace Testing;
using Zulmar::FileDownLoad;

namespace
{

constexpr std::uint64_t FileSize = 1UL << 30;
// Seconds taken off each FileDownLoad time, for both pauses together. Curl's time is left whole.
constexpr double FixedPauses = 0.2;

// Writes 1,024 blocks of 1 MiB. FileSize must stay a multiple of the block, or the last write
// would run past it and the size check in TimeFetch would fail. The sync keeps the disk from still
// writing this file during the timed rounds.
void WriteLargeFile(const std::string& path)
{
    const std::string block = Noise(1 << 20);
    const std::unique_ptr<File> file = FileSystem::Current().Open(path, OpenMode::Update);
    for (std::uint64_t offset = 0; offset < FileSize; offset += block.size())
        file->Write(offset, AsBytes(block));
    file->Sync();
}

void Download(const std::string& url, const std::string& path)
{
    // Declared before the download, so that it outlives it: the callback refers to it.
    std::promise<void> ended;
    FileDownLoad download(url, path);
    download.Start(
        [&](FileDownLoad& self)
        {
            // The callback may also come while the download is under way. It must report an end
            // just once, as a second set_value() would throw.
            if (self.state() != FileDownLoad::State::Doing)
                ended.set_value();
        });
    ended.get_future().wait();
}

// Only the fetch itself is timed. The size check is also what notices a failed curl, whose exit
// status is not looked at, and the removal lets each round start without the file.
double TimeFetch(const std::string& path, const std::function<void()>& fetch)
{
    const double seconds = Bench::Seconds(fetch);
    if (FileSystem::Current().Status(path).value_or(FileStatus()).size != FileSize)
        throw Error("The file did not arrive.");
    FileSystem::Current().Remove(path);
    return seconds;
}

// Linux gives ru_maxrss in KiB, so 2,048 becomes 2.0. It is a peak and does not fall, and it
// leaves out child processes such as curl.
double PeakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main()
{
    const TempFolder folder;
    const Application application({.dataFolder = folder / "data"});
    WriteLargeFile(folder / "served");
    const Nginx nginx(folder.Path());
    const std::string url = nginx.Url("served");
    const std::string path = folder / "fetched";

    // Taken after the setup, so that the difference printed at the end is just what the rounds
    // added to the peak.
    const double memoryBefore = PeakMebibytes();
    const auto ours = [&] { Download(url, path); };
    const auto curl = [&] { RunProgram({"curl", "--silent", "--noproxy", "*", "--output", path, url}); };
    const double ratio =
        Bench::Compare({"FileDownLoad, less its two pauses", [&] { return TimeFetch(path, ours) - FixedPauses; }},
                       {"curl", [&] { return TimeFetch(path, curl); }}, 5);
    std::printf("  added memory: %.1f MiB\n", PeakMebibytes() - memoryBefore);
    Bench::ReportRatio("download", ratio);
}
