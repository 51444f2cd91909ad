#pragma once

#include "engine/base/Bytes.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"
#include "support/shell/Deployment.h"

#include <climits>
#include <map>

namespace Testing
{

/// The slow builds try only a sample: every so many moments, fewer kinds of fault, and no packed resources.
constexpr int MomentStride = MOMENT_STRIDE;
constexpr bool IsSampled = MomentStride > 1;

/// Patches of GameConfig: without packed resources, and with them.
inline std::vector<std::string> Configurations()
{
    constexpr const char* Unpacked = R"({"ResourceType": 7})";
    return IsSampled ? std::vector<std::string>{Unpacked} : std::vector<std::string>{Unpacked, "{}"};
}

inline std::string NameOfConfiguration(const testing::TestParamInfo<std::string>& configuration)
{
    return configuration.index == 0 ? "Unpacked" : "Packed";
}

/// Runs a Deployment inside the test, as often as needed. The start-up chain, the module loader and the server are
/// the real ones; nothing is drawn, and syncs are only noted.
class InstallTest : public EngineTest
{
protected:
    /// The content of each file, by its path in the data folder.
    using Files = std::map<std::string, Engine::Bytes>;

    InstallTest();
    ~InstallTest() override;

    /// What the module says when all its resources and the record are of `version`.
    static std::string Whole(int version);

    /// Takes the video, the font and the large pictures out of the project, which cost more than the rest of a start.
    void LightenStartupScreen() const;

    /// Launches on a `disk` that brings `fault` at that operation, and runs the first frame.
    void Start(FileFault fault = FileFault::Kill, int operation = INT_MAX);

    /// Ends the run, and leaves the data folder as the next one would find it.
    void Stop();

    /// Steps until the module reports or the chain offers a retry, and answers the dialog's text. Empty when
    /// `givesUp` says so first.
    std::string AwaitDialog(const std::function<bool()>& givesUp = [] { return false; });

    /// Asks for a repair as the module would, and awaits the dialog of the run that follows.
    std::string Repair();

    /// Has the version server name `version` as the newest, whatever the release holds.
    void Announce(int version) const;

    /// One undisturbed run, which must end on `version`.
    void Play(int version);

    /// Puts `files` in the data folder and starts the game on them, twice. While the server announces nothing newer
    /// than `oldest` it must run one whole version, at least that one; after that it must get to `newest`.
    void ExpectRecovery(const Files& files, int oldest, int newest, bool asksForRepair = false);

    Files ReadData() const;
    void WriteData(const Files& files) const;

    Deployment game;
    std::optional<FaultyFileSystem> disk;

private:
    void ExpectWholeVersion(const Files& files, int announced, int newest, bool asksForRepair);
};

} // namespace Testing
