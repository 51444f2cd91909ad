/*
 * Checks that addresses go to the desktop's own opener unchanged and that the hardware description
 * agrees with the system's figures.
 */
#include "engine/base/Device.h"
#include "engine/base/ScopeExit.h"
#include "engine/host/Desktop.h"
#include "engine/io/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;
using namespace Testing;

TEST(Desktop, AnAddressReachesTheHandlerAsOneUntouchedArgumentAndNeverAsAnOption)
{
    const LogCapture log;
    const TempFolder folder;
    // The script writes each argument it gets in brackets, so an address split by a shell would
    // show as several pairs.
    const std::string handler = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.got\"\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    // The old value is copied before setenv replaces it, and comes back even when an assertion
    // ends the test early.
    const ScopeExit restore([path = std::string(getenv("PATH"))] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", folder.Path().c_str(), 1);

    OpenOnDesktop("--manual");
    OpenOnDesktop("http://localhost/?a=1&b=$(id); echo 'x' *");

    const std::string got = folder / "xdg-open.got";
    // The handler runs as a program of its own and its file exists before it has content, so both
    // are waited for.
    ASSERT_TRUE(WaitUntil([&] { return FileExists(got) && !ReadFile(got).empty(); }));
    EXPECT_EQ(ReadTextFile(got), "[http://localhost/?a=1&b=$(id); echo 'x' *]");
    EXPECT_EQ(log.Count("Cannot open '--manual'"), 1);
}

TEST(Desktop, DescribesTheComputerInTheDevicesUnits)
{
    Device device;
    DescribeHardware(device);
    // The library may answer 0 when it cannot tell.
    EXPECT_EQ(device.processorCount, std::max<int>(std::thread::hardware_concurrency(), 1));
    EXPECT_THAT(device.uniqueIdentifier, testing::MatchesRegex("[0-9a-f]{32}"));

    std::ifstream memory("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    memory >> name >> kilobytes;
    ASSERT_EQ(name, "MemTotal:");
    EXPECT_NEAR(device.systemMemoryMegabytes, kilobytes / 1024, 1);
    EXPECT_GT(device.graphicsMemoryMegabytes, 0);

    Device again;
    DescribeHardware(again);
    EXPECT_EQ(again.uniqueIdentifier, device.uniqueIdentifier) << "it lasts from one start to the next";
}
