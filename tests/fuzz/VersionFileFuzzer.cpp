// The local version file: as it lies on disk, and with the input as the text inside its cipher.

#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/io/Fields.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"
#include "support/TempFolder.h"

#include <cstdlib>

using namespace Zulmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Testing::TempFolder folder;
    const std::string input(data, data + size);
    Engine::Log::SetEnabled(false);
    const Engine::Application app({.dataFolder = folder.Path()});
    Utility::Resource::SetPackageInfo({.VersionFileName = "Version.txt", .AESKey = "0123456789abcdef"});

    for (const std::string& stored : {input, Utility::Resource::GetAESString(input)})
    {
        folder.Write("Version.txt", stored);
        GameEntry::ReadVersionInfo();
        // Whatever was read must survive being saved.
        if (Engine::ReadRecord<VersionInfo>(Engine::WriteRecord(GameEntry::LocalVersionInfo), "saved") !=
            GameEntry::LocalVersionInfo)
            std::abort();
    }
    return 0;
}
