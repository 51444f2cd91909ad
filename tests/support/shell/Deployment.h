#pragma once

#include "engine/host/Application.h"
#include "support/ChildProcess.h"
#include "support/ScriptedServer.h"

#include <atomic>

namespace Testing
{

/// What the game asks the servers of a release for.
enum class Download
{
    BuildInfo,
    Record,
    List,
    Resource
};

/// A small game from its project to a phone: packed by zulmar-pack, served over HTTP and played by the real player.
///
///     Deployment game;
///     game.Package(1);
///     game.Release(2);
///     EXPECT_EQ(game.Play("wait text Found a2 b c2 as version 2.\nquit").status, 0);
///
/// It has the sample's packaged files, in English and without the SDK. Its module reads three assets, of which A and
/// C change with the content's version, and logs and shows "Found a2 b c2 as version 2.", with "??" for one that it
/// cannot load and the local record's number at the end. The dialog's button "Repair" asks for a repair.
///
/// A program that uses it must depend on the target `deployment`.
class Deployment
{
public:
    Deployment();

    /// Applies a JSON merge patch to GameConfig.
    void Configure(std::string_view patch) const;

    /// Packs the content of `version` as `package`, in place of any earlier one.
    void Package(int version) const;

    /// Publishes resource version `version` with the content of `contentVersion`, which is the same unless given.
    void Release(int version, std::optional<int> contentVersion = {}) const;

    /// Applies a JSON merge patch to the release's build info.
    void PatchBuildInfo(std::string_view patch) const;

    /// Gives `reply` to the next request for a `kind` of file, and to the requests for that same file after it,
    /// `times` in all. Of several faults the first that fits counts.
    void Fail(Download kind, int times, ServerReply reply = {.status = 503});

    /// Holds back every resource that no fault applies to, until Web().Resume().
    void HoldResources() { m_holdsResources = true; }

    /// Starts zulmar-serve as the game server. Until then its port refuses connections.
    void StartGameServer(bool isUnderReview);

    /// Leaves the release to zulmar-serve, which knows no faults and costs this process nothing. It comes before
    /// Package and Release.
    void StartWebServer();

    /// Plays an input script headless, faster than real time. `options` go to the player as well.
    std::vector<std::string> PlayerCommand(std::string_view script, const std::vector<std::string>& options = {}) const;
    ProgramResult Play(std::string_view script) const { return RunProgram(PlayerCommand(script)); }

    /// For running the game inside the test.
    Engine::LaunchOptions Launch() const { return {playsProject ? project : package, playsProject, data}; }

    /// The one file below `folder` whose path holds `part`. Throws when there is not exactly one.
    static std::string FindFile(const std::string& folder, std::string_view part);

    /// Changes the last byte of a file, and keeps its length.
    static void Damage(const std::string& path);

    ScriptedServer& Web() { return m_web; }

private:
    TempFolder m_folder;

public:
    const std::string project = m_folder / "project";
    const std::string release = m_folder / "release";
    const std::string data = m_folder / "data";
    std::string package = m_folder / "package"; ///< Add ".zip" for a package file.
    bool playsProject = false;

private:
    struct Fault
    {
        Download kind;
        int times;
        ServerReply reply;
        std::string file = {}; ///< Empty until it has struck.
    };

    void PointAt(std::string baseUrl);
    void WriteContent(int version) const;
    void Pack(const std::string& kind, int version, std::vector<std::string> options) const;
    Download KindOf(const std::string& file) const;
    ServerReply Answer(const ServerCall& call);

    std::mutex m_mutex;
    std::vector<Fault> m_faults;
    std::atomic<bool> m_holdsResources = false;
    LoopbackPort m_gamePort;
    std::optional<ChildProcess> m_gameServer;
    LoopbackPort m_webPort;
    std::optional<ChildProcess> m_webServer;
    std::string m_baseUrl;
    ScriptedServer m_web;
};

} // namespace Testing
