// A start with nothing to update and 10,000 downloaded resources, in a window, up to the module's first Update.

#include "Compare.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"
#include "support/Paths.h"
#include "support/shell/Deployment.h"

using namespace Testing;

namespace
{

constexpr int ResourceCount = 10'000;

void InstallManyResources(Deployment& game)
{
    // The package is made before the resources exist, so they are new in release 2. The play below
    // downloads them into the data folder, and the timed starts then find nothing left to update.
    game.Package(1);
    // Puts 100 files in each folder: resource 1,234 becomes Many/12/1234.txt.
    for (int i = 0; i < ResourceCount; ++i)
        Engine::WriteFile(Engine::Format("{0}/Assets/GameMain/GMResources/Many/{1}/{2}.txt", game.project, i / 100, i),
                          Engine::AsBytes(Engine::Format("Resource {0}", i)));
    game.Release(2);
    if (const ProgramResult result = game.Play("wait text Found a2 b c2\nquit"); result.status != 0)
        throw Engine::Error(result.errors);
}

double SecondsUntil(std::string_view line, const std::vector<std::string>& command)
{
    // Declared outside the timed function, so that ending the program comes after the clock has
    // stopped.
    std::optional<ChildProcess> program;
    return Bench::Seconds(
        [&]
        {
            // A false answer means that the line did not come. The program's own error output then
            // becomes the message.
            if (!program.emplace(command).WaitForOutput(line))
                throw Engine::Error(program->Errors());
        });
}

} // namespace

int main()
{
    Deployment game;
    InstallManyResources(game);

    // Uses the same package and data folders as the play above, since the downloaded resources lie
    // there.
    const std::vector<std::string> player = {BuildPath("bin/zulmar"), "--package", game.package, "--data", game.data};
    const auto ours = [&] { return SecondsUntil("Probe's first update", player); };
    const auto empty = [] { return SecondsUntil("First frame", {BuildPath("bench/bin/empty_program")}); };
    Bench::ReportRatio("start", Bench::Compare({"from the player's start to the module's first Update", ours},
                                               {"an empty SDL and GLES program, to its first frame", empty}, 9));
}
