#pragma once

#include "engine/base/Color.h"
#include "support/ChildProcess.h"

namespace Testing
{

/// A real X server of 800 by 600 pixels that nobody sees. Points are its pixels, from the top left.
class VirtualDisplay
{
public:
    /// Throws when it does not start.
    VirtualDisplay();
    ~VirtualDisplay();

    /// What a program needs in its environment to open its windows here.
    std::vector<std::string> Environment() const;

    /// Runs xdotool with these arguments, and answers its output. Throws when it fails.
    std::string Do(std::vector<std::string> arguments) const;

    /// What the display shows there now.
    Engine::Color At(int x, int y) const;

private:
    TempFolder m_folder;
    ChildProcess m_server;
    std::string m_name;
};

} // namespace Testing
