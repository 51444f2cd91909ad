/*
 * Sorts the device into three levels from its hardware figures.
 */
#include "shell/gameplay/DevicePerformanceUtil.h"

#include "engine/base/Device.h"

namespace Zulmar
{

using namespace Engine;

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel()
{
    constexpr int IntegratedGraphicsVendor = 0x8086;

    const Device& device = Device::Current();
    // One weak figure is enough for Low, however good the others are.
    if (device.graphicsVendorId == IntegratedGraphicsVendor || device.processorCount <= 4 ||
        device.graphicsMemoryMegabytes < 3000 || device.systemMemoryMegabytes < 6000)
        return DevicePerformanceLevel::Low;
    // High needs both sizes: with 8 processors, 8000 MB of graphics memory and 7000 MB of system
    // memory the answer is Mid.
    const bool ample = device.graphicsMemoryMegabytes >= 6000 && device.systemMemoryMegabytes >= 8000;
    return ample ? DevicePerformanceLevel::High : DevicePerformanceLevel::Mid;
}

} // namespace Zulmar
