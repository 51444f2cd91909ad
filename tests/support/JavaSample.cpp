/*
 * Copies the sample's built Java classes into a project and talks to them over the Java bridge, to
 * read their call log or make logins fail.
 */
#include "support/JavaSample.h"

#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaObject.h"
#include "support/Paths.h"

namespace Testing::JavaSample
{

void AddTo(const TempFolder& project)
{
    Engine::WriteFile(project / "classes.jar", Engine::ReadFile(BuildPath("sample/project/classes.jar")));
}

std::vector<std::string> Calls()
{
    const auto all = Engine::JavaClass("zulmar.sample.CallLog").CallStatic<std::string>("all");
    const std::vector<std::string_view> lines = Engine::Split(all, "\n");
    // The pieces are views into `all`, so they are copied before it goes. The last one, after the
    // final newline, is no call.
    return {lines.begin(), lines.end() - 1};
}

void FailLogins(int count)
{
    const Engine::JavaClass player(Engine::JavaBridge::PlayerClass);
    player.StaticField("currentActivity").Call("failLogins", {std::to_string(count)});
}

} // namespace Testing::JavaSample
