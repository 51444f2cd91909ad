#pragma once

#include "engine/base/Delegate.h"

#include <string>

namespace Engine
{

class Fields;

struct LaunchOptions
{
    /// A package, or with `isProject` a project folder. Empty starts with nothing packaged and an empty scene.
    std::string package;
    bool isProject = false;

    /// The persistent data folder; made when missing.
    std::string dataFolder;
};

/// "Manifest.json" at the top of a package or project.
struct Manifest
{
    std::string identifier; ///< The application identifier, such as "com.example.game".
    std::string title;
    std::string firstScene; ///< A packaged asset; empty loads none.

    void DeclareFields(Fields& fields);
};

/// One run of the game: the mounted package, the settings, the scene and the order of a frame. It has no clock of
/// its own: the player steps it by real time, a test by hand. There is at most one at a time, on the main thread.
class Application
{
public:
    /// Loads the first scene. Throws an Error that names what is missing or broken.
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Throws when there is none.
    static Application& Current();

    /// Runs one frame that comes `realSeconds` after the last, unless the run has ended. Only a FatalError leaves it.
    void Step(float realSeconds);

    /// False after the frame in which Quit was called.
    bool IsRunning() const { return m_running; }

    /// Ends the run at the frame's end. It wins over a restart.
    void Quit();
    bool IsQuitting() const { return m_quitWanted; }

    /// At the frame's end: destroys the scene, runs every RestartHook and loads the first scene again.
    void Restart();

    /// These tell the components, when it is a change. A pause also cancels the touches that are down.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return m_paused; }

    /// Whether it runs a project's loose files.
    bool IsEditor() const { return m_options.isProject; }

    /// Absolute, without a closing slash.
    const std::string& DataFolder() const { return m_options.dataFolder; }
    const Manifest& GetManifest() const { return m_manifest; }

    /// Called in each frame when it is ready to be shown. Without it no frame is drawn.
    Action drawFrame;

    /// Whether the game allows usage and performance reports. The engine itself sends none.
    bool analyticsEnabled = true;
    bool performanceReportingEnabled = true;

private:
    void LoadFirstScene();
    void EndFrame();
    void EndRun();

    LaunchOptions m_options;
    Manifest m_manifest;
    bool m_running = true;
    bool m_quitWanted = false;
    bool m_restartWanted = false;
    bool m_paused = false;
    bool m_focused = true;
};

} // namespace Engine
