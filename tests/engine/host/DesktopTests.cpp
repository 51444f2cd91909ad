#include "engine/base/ScopeExit.h"
#include "engine/host/Desktop.h"
#include "engine/io/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using namespace Testing;

TEST(Desktop, AnAddressReachesTheHandlerAsOneUntouchedArgumentAndNeverAsAnOption)
{
    const LogCapture log;
    const TempFolder folder;
    const std::string handler = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.got\"\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    const ScopeExit restore([path = std::string(getenv("PATH"))] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", folder.Path().c_str(), 1);

    OpenOnDesktop("--manual");
    OpenOnDesktop("http://localhost/?a=1&b=$(id); echo 'x' *");

    const std::string got = folder / "xdg-open.got";
    ASSERT_TRUE(WaitUntil([&] { return FileExists(got) && !ReadFile(got).empty(); }));
    EXPECT_EQ(ReadTextFile(got), "[http://localhost/?a=1&b=$(id); echo 'x' *]");
    EXPECT_EQ(log.Count("Cannot open '--manual'"), 1);
}
