#include "support/EngineTest.h"

#include "engine/base/Device.h"
#include "engine/base/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/Paths.h"

#include <filesystem>
#include <thread>

namespace Testing
{

EngineTest::EngineTest()
{
    Engine::Device::Current() = {};
    Engine::Random::Seed(1);
    project.Write("Manifest.json", R"({"identifier": "com.example.test"})");
    std::filesystem::create_directory(project / "Packaged");
    std::filesystem::create_directory_symlink(BuildPath("sample/project/Packaged/Fonts"), project / "Packaged/Fonts");
    Launch({project.Path(), true, data.Path()});
}

void EngineTest::Launch(const Engine::LaunchOptions& options)
{
    app.reset();
    app.emplace(options);
}

void EngineTest::Step(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i)
        app->Step(seconds);
}

void EngineTest::StepSeconds(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Step(1, seconds);
    }
    return true;
}

Engine::Ref<Engine::SceneObject> EngineTest::Make(std::string_view json, Engine::Ref<Engine::SceneObject> parent)
{
    const Engine::AssetLoader load = [&](const std::string& name)
    { return Engine::DecodeAsset(name, Engine::ReadFile(project / name), load); };
    const auto asset = Engine::DecodeAsset("Test.template", Engine::ToBytes(json), load);
    return static_cast<const Engine::ObjectTemplate&>(*asset).Instantiate(parent);
}

} // namespace Testing
