// Reading a cached file through DecodeStream, against reading it plainly.

#include "Compare.h"
#include "shell/core/DecodeStream.h"
#include "shell/core/XorStream.h"
#include "support/Noise.h"
#include "support/TempFolder.h"

namespace
{

// Opening the stream happens inside the timed lambda, so it counts too. The pieces are dropped
// unread, which leaves the cost of the stream itself.
template <class StreamType>
double TimeReading(const std::string& path)
{
    return Bench::Seconds(
        [&]
        {
            StreamType stream(path, Engine::OpenMode::Read);
            Engine::ForEachPiece(stream, [](Engine::ByteView) {});
        });
}

} // namespace

int main()
{
    // Declared before the path and the timings, so it outlives them.
    const Testing::TempFolder folder;
    // 128 << 20 is 134,217,728 bytes, which fits an int.
    const std::string path = folder.Write("bundle", Testing::Noise(128 << 20));
    Zulmar::XorStreamSetup::InitializeXorStream(false);

    const double ratio =
        Bench::Compare({"128 MiB through DecodeStream", [&] { return TimeReading<Zulmar::DecodeStream>(path); }},
                       {"the same, read plainly", [&] { return TimeReading<Engine::FileStream>(path); }}, 21);
    Bench::ReportRatio("xor", ratio);
}
