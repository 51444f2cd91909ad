#include "engine/host/Desktop.h"

#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Hash.h"
#include "engine/io/FileSystem.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

namespace Engine
{
namespace
{

constexpr long long Megabyte = 1 << 20;

// The kernel's files state no true size. One that cannot be read counts as empty.
std::string ReadSystemFile(const std::string& path)
{
    try
    {
        std::array<std::byte, 64> buffer{};
        const std::size_t size = FileSystem::Native().Open(path, OpenMode::Read)->Read(0, buffer);
        return std::string(AsText(std::span(buffer).first(size)));
    }
    catch (const IoError&)
    {
        return {};
    }
}

long long ReadGraphicsCardNumber(std::string_view name)
{
    return std::strtoll(ReadSystemFile(Format("/sys/class/drm/renderD128/device/{0}", name)).c_str(), nullptr, 0);
}

} // namespace

void DescribeHardware(Device& device)
{
    // Hashed, because the computer's own identifier is not meant to leave it.
    device.uniqueIdentifier =
        ToHex(Md5(AsBytes("zulmar" + ReadSystemFile("/etc/machine-id") + ReadSystemFile("/proc/sys/kernel/hostname"))));
    device.processorCount = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    device.systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte);
    device.graphicsVendorId = static_cast<int>(ReadGraphicsCardNumber("vendor"));

    // A card that reports no memory of its own is taken to share the system's, as a phone's does.
    const auto ownMemory = static_cast<int>(ReadGraphicsCardNumber("mem_info_vram_total") / Megabyte);
    device.graphicsMemoryMegabytes = ownMemory > 0 ? ownMemory : device.systemMemoryMegabytes / 2;
}

void ResizeScreen(Device& device, int width, int height)
{
    device.screenWidth = std::max(width, 1);
    device.screenHeight = std::max(height, 1);
    device.orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void OpenOnDesktop(const std::string& url)
{
    static std::vector<pid_t> handlers;
    std::erase_if(handlers, [](pid_t handler) { return waitpid(handler, nullptr, WNOHANG) != 0; });

    // The handler would take a leading dash for an option.
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t handler = 0;
    const int failure = url.empty() || url.starts_with('-')
                            ? EINVAL
                            : posix_spawnp(&handler, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure == 0)
        handlers.push_back(handler);
    else
        Log::Error(Format("Cannot open '{0}' with {1}: {2}", url, program, std::strerror(failure)));
}

} // namespace Engine
