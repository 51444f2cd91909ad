#include "Heap.h"
#include "engine/base/Strings.h"
#include "engine/host/Desktop.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Texture.h"
#include "framework/core/ProcedureService.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace Engine;

namespace
{

enum ExitStatus
{
    Quit = 0,
    Failed = 1,
    BadUsage = 2,
    TimedOut = 3
};

ExitStatus Complain(ExitStatus status, const char* message)
{
    std::fprintf(stderr, "zulmar: %s\n", message);
    return status;
}

void SetScreenSize(const std::string& size)
{
    const std::vector<std::string_view> parts = Split(size, "x");
    const int width = parts.size() == 2 ? ParseInt(parts[0]).value_or(0) : 0;
    const int height = parts.size() == 2 ? ParseInt(parts[1]).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSize)
        throw CLI::ValidationError("--size", "expected a size such as 1920x1080");
    ResizeScreen(Device::Current(), width, height);
}

void SetPlatform(const std::string& name)
{
    using enum PlatformKind;
    for (const PlatformKind platform : {Android, IPhone, Windows, MacOS, Linux})
        if (NameOf(platform) == name)
            Device::Current().platform = platform;
}

void SetNetwork(const std::string& name)
{
    Device::Current().reachability = ParseReachability(name).value();
}

std::string_view CurrentProcedure()
{
    const auto procedures = Framework::ServiceRegistry::Get<Framework::ProcedureService>();
    return procedures ? procedures->CurrentProcedureName() : "";
}

} // namespace

int main(int argc, char** argv)
{
    PreferLargePages();

    LaunchOptions launch;
    bool headless = false;
    bool fast = false;
    std::string size;
    std::string scriptFile;
    float timeout = 60;

    CLI::App app("Plays a Zulmar package or project as a phone would.", "zulmar");
    CLI::App* const source = app.add_option_group("What to play")->require_option(1);
    source->add_option("--package", launch.package, "A package, as installed on a phone")->type_name("DIR|ZIP");
    const CLI::Option* const project =
        source->add_option("--project", launch.package, "A project, in editor resource mode")->type_name("DIR");
    app.add_option("--data", launch.dataFolder, "The persistent data folder")->type_name("DIR")->required();
    app.add_flag("--headless", headless, "Run without a window or sound");
    app.add_flag("--fast", fast, "Let the game's time run ahead of the clock")->needs("--headless");
    app.add_option("--size", size, "The screen in pixels: 1280x720, or headless 1920x1080")->type_name("WxH");
    app.add_option_function<std::string>("--platform", SetPlatform, "The platform to report: Android")
        ->transform(CLI::IsMember({"Android", "IPhone", "Windows", "MacOS", "Linux"}, CLI::ignore_case));
    app.add_option_function<std::string>("--network", SetNetwork, "The network to report: wifi")
        ->check(CLI::IsMember({"wifi", "carrier", "none"}));
    app.add_option("--input", scriptFile, "An input script to play")->type_name("FILE");
    app.add_option("--timeout", timeout, "How long a step of the script may wait: 60")->type_name("SECONDS");

    std::optional<InputScript> script;
    try
    {
        app.parse(argc, argv);
        if (launch.package.empty() || launch.dataFolder.empty())
            throw Error("An empty path names no folder.");
        if (!(timeout > 0))
            throw CLI::ValidationError("--timeout", "expected a number above 0");
        launch.isProject = project->count() > 0;
        SetScreenSize(!size.empty() ? size : headless ? "1920x1080" : "1280x720");
        if (!scriptFile.empty())
            script.emplace(ReadTextFile(scriptFile), scriptFile, timeout, CurrentProcedure);
    }
    catch (const CLI::Success& help)
    {
        return app.exit(help);
    }
    catch (const std::exception& error)
    {
        return Complain(BadUsage, error.what());
    }

    try
    {
        const HostMode mode = fast ? HostMode::Fast : headless ? HostMode::Headless : HostMode::Window;
        RunApplication(launch, mode, script ? &*script : nullptr);
        return Quit;
    }
    catch (const ScriptTimeout& error)
    {
        return Complain(TimedOut, error.what());
    }
    catch (const std::exception& error)
    {
        return Complain(Failed, error.what());
    }
}
