/*
 * Feeds one input to both readers of a version server's answer, with defaults standing in when a
 * reader gives nothing, and then checks that comparing the two versions is consistent in both
 * directions.
 */
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/VersionServer.h"

#include <cstdlib>

using namespace Zulmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const BuildInfoBackground info = VersionServer::ReadBuildInfo(answer).value_or(BuildInfoBackground());
    const VersionInfo record = VersionServer::ReadRemoteRecord(answer).value_or(VersionInfo());
    VersionServer::ResourceVersionOf(info);

    // Of two versions, at most one is the older.
    const int order = ProcedureTools::CompareVersion(info.CurrentVersion, record.GameVersion);
    const int reverse = ProcedureTools::CompareVersion(record.GameVersion, info.CurrentVersion);
    // An order of -1 needs a positive reverse; 0 against 0 passes, while -1 both ways aborts.
    if ((order < 0) != (reverse > 0))
        std::abort();
    return 0;
}
