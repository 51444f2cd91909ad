#include "shell/startup/AndroidUpdate.h"

#include "engine/java/JavaObject.h"

namespace Zulmar
{

void AndroidUpdate::InstallApks(const std::string& apkPath)
{
    if (!apkPath.empty())
        Engine::JavaClass("com.tolvenics.common.util").StaticField("instance").Call("InstallAPK", {apkPath});
}

} // namespace Zulmar
