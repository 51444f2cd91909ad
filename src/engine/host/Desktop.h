#pragma once

#include <string>

// What the player takes from the computer it runs on.
namespace Engine
{

struct Device;

/// Sets the identifier, the processors, the memory and the graphics card.
void DescribeHardware(Device& device);

/// Sets the size, and the orientation that goes with it.
void ResizeScreen(Device& device, int width, int height);

/// Starts the desktop's handler for `url`, without a shell, and does not wait for it. A failure is logged.
void OpenOnDesktop(const std::string& url);

} // namespace Engine
