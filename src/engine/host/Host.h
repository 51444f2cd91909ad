#pragma once

#include "engine/host/Application.h"

namespace Engine
{

class InputScript;

enum class HostMode
{
    Window,
    Headless, ///< Nothing is drawn but a script's screenshots, nothing sounds, and web addresses are only logged.
    Fast      ///< Headless, and a frame counts as a sixtieth of a second without lasting that long.
};

/// Runs the application on the current Device, at 60 frames a second, until it quits or the process is asked to end.
/// `script` may be none. Throws what ends the run otherwise.
void RunApplication(const LaunchOptions& options, HostMode mode, InputScript* script);

} // namespace Engine
