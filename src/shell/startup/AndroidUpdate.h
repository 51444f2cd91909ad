#pragma once

#include <string>

namespace Zulmar
{

class AndroidUpdate
{
public:
    /// Hands a downloaded package to the phone's installer; an empty path does nothing. Throws Engine::JavaError.
    /// Main thread only, so not from FileDownLoad's callback.
    static void InstallApks(const std::string& apkPath);
};

} // namespace Zulmar
