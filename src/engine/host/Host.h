#pragma once

#include "engine/host/Application.h"

namespace Engine
{

class InputScript;

/// Runs the application in real time on the current Device, at 60 frames a second, until it quits or the process is
/// asked to end. `script` may be none. Headless, nothing is drawn but its screenshots, nothing sounds, and web
/// addresses are only logged. Throws what ends the run otherwise.
void RunApplication(const LaunchOptions& options, bool headless, InputScript* script);

} // namespace Engine
