#pragma once

#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Testing
{

constexpr float FrameTime = 1.0f / 60;

/// Gives each test a fresh application with an empty scene, on a default device, stepped by hand. Its project is
/// the folder `project`, which holds the sample's font; files written there are found from then on.
class EngineTest : public testing::Test
{
protected:
    EngineTest();

    /// Ends the running application and starts another.
    void Launch(const Engine::LaunchOptions& options);

    void Step(int frames = 1, float seconds = FrameTime);
    void StepSeconds(float seconds);

    /// For work on other threads: steps until `done`, by `seconds` a frame. False after 60 real seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float seconds = FrameTime);

    /// Instantiates the template `json`, whose {"asset": NAME} links lead into the project.
    Engine::Ref<Engine::SceneObject> Make(std::string_view json, Engine::Ref<Engine::SceneObject> parent = nullptr);

    /// A T on a new object of its own.
    template <class T>
    static Engine::Ref<T> Add(std::string name = "Object")
    {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    LogCapture log;
    TempFolder project;
    TempFolder data;
    std::optional<Engine::Application> app;
};

} // namespace Testing
