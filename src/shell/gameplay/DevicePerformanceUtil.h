#pragma once

namespace Zulmar
{

enum class DevicePerformanceLevel
{
    Low,
    Mid,
    High
};

class DevicePerformanceUtil
{
public:
    /// By the graphics vendor, the processor count and the two memory sizes. Main thread only.
    static DevicePerformanceLevel GetDevicePerformanceLevel();

    /// Models are not told apart: the answer and `iphoneDevice` are always 0.
    static int GetIOSDeviceNumber(int& iphoneDevice) { return iphoneDevice = 0; }
};

} // namespace Zulmar
