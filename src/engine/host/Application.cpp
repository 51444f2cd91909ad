/*
 * Carries one run of the game from mounting its package to saving its settings, and fixes the
 * order of work in a frame. The constructor sets up the shared systems and loads the first scene,
 * then Step runs the frames. Quit and Restart only set flags, which EndFrame acts on after
 * drawing, so the scene is not torn down in the middle of a step. A quit, the destructor and a
 * failed first scene all end in EndRun.
 */
#include "engine/host/Application.h"

#include "engine/animation/Tween.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Package.h"
#include "engine/io/PackagedAssets.h"
#include "engine/io/PlayerSettings.h"
#include "engine/java/JavaBridge.h"
#include "engine/module/CodeModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiEventRouter.h"

#include <filesystem>

namespace Engine
{
namespace
{

Application* s_application = nullptr;

Manifest ReadManifest()
{
    const std::optional<FileSlice> file = Package::Find("Manifest.json");
    if (!file)
        throw IoError(Format("'{0}' holds no Manifest.json, so it is no package or project.", Package::Root()));
    return ReadRecord<Manifest>(AsText(file->Read()), "Manifest.json");
}

// Objects are destroyed first, while the state that the hooks reset and the code modules are still
// in place.
void UnloadScene()
{
    Scene::Clear();
    RestartHook::RunAll();
    CodeModule::RetireAll();
}

} // namespace

void Manifest::DeclareFields(Fields& fields)
{
    fields.Add("identifier", identifier).Add("title", title).Add("firstScene", firstScene);
}

Application::Application(LaunchOptions options) : m_options(std::move(options))
{
    if (s_application)
        throw Error("An application is already running.");
    Package::Mount(m_options.package);
    // With no package the manifest keeps its empty firstScene, so LoadFirstScene loads nothing.
    if (!m_options.package.empty())
        m_manifest = ReadManifest();
    FileSystem::Current().CreateFolders(m_options.dataFolder);
    // The path must exist before it can be made canonical, hence the folder is created first.
    m_options.dataFolder = std::filesystem::canonical(m_options.dataFolder);
    PlayerSettings::Open(m_options.dataFolder + "/Settings.json");
    Time::Reset();
    Input::Reset();

    // Set before the scene loads, so that code run by the loading can already call Current.
    s_application = this;
    try
    {
        LoadFirstScene();
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so the run is ended here.
        EndRun();
        s_application = nullptr;
        throw;
    }
}

Application::~Application()
{
    EndRun();
    s_application = nullptr;
}

Application& Application::Current()
{
    if (!s_application)
        throw Error("No application is running.");
    return *s_application;
}

void Application::Step(float realSeconds)
{
    if (!m_running)
        return;
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    UiEventRouter::RouteInput();
    JavaBridge::DeliverCalls();

    // A frame may take no fixed step or several.
    while (Time::TakeFixedStep())
        Scene::RunFixedStep();

    Scene::RunFirstFrames();
    Scene::RunFrame();
    Scene::RunRoutines();
    Tween::RunAll();

    // What was made during the steps sets itself up before it is first drawn.
    Scene::RunFirstFrames();
    Scene::RunLateFrame();

    SpriteAtlas::RaiseRequests();
    CanvasSystem::Update();

    Screen::DrawCameraTargets();
    drawFrame();

    EndFrame();
}

void Application::Quit()
{
    m_quitWanted = true;
}

void Application::Restart()
{
    m_restartWanted = true;
}

void Application::SetPaused(bool paused)
{
    // The exchange stores the new value and gives the old, so repeating a state tells nobody.
    if (std::exchange(m_paused, paused) == paused)
        return;
    // A finger that is lifted meanwhile is never heard of again.
    if (paused)
        for (const Touch& touch : Input::Touches())
            Input::FeedTouch(touch.fingerId, TouchPhase::Canceled, touch.rawPosition);
    Scene::NotifyPause(paused);
}

void Application::SetFocused(bool focused)
{
    if (std::exchange(m_focused, focused) != focused)
        Scene::NotifyFocus(focused);
}

void Application::LoadFirstScene()
{
    if (m_manifest.firstScene.empty())
        return;
    try
    {
        const auto scene = PackagedAssets::Load<SceneAsset>(m_manifest.firstScene);
        if (!scene)
            throw FormatError(Format("'{0}' is not a scene.", m_manifest.firstScene));
        scene->Instantiate();
    }
    catch (const Error& error)
    {
        // A restart loads the scene from within Step, which lets only a FatalError out.
        throw FatalError(error.what());
    }
}

void Application::EndFrame()
{
    Scene::EndFrame();
    if (m_quitWanted)
    {
        // Components hear of the quit while the scene still exists; EndRun then destroys it.
        Scene::NotifyQuit();
        EndRun();
    }
    else if (std::exchange(m_restartWanted, false))
    {
        UnloadScene();
        // A game that set the scale to 0 would otherwise start again at a standstill.
        Time::timeScale = 1;
        // Unloading may itself have called Quit. The scene then stays empty and the next frame
        // ends the run.
        if (!m_quitWanted)
            LoadFirstScene();
    }
}

void Application::EndRun()
{
    // The flag drops before the work starts, so the destructor does nothing more after a quit.
    if (!std::exchange(m_running, false))
        return;
    UnloadScene();
    JavaBridge::Close();
    // Saved last, so that settings changed while the scene was being destroyed are included.
    PlayerSettings::Save();
}

} // namespace Engine
