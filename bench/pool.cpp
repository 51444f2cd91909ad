// A spawn and return against a clone and destruction, with few idle instances and with many.

#include "Compare.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "framework/resource/ResourceService.h"
#include "shell/assets/AwaitableExtension.h"
#include "shell/assets/InstancePoolComponent.h"
#include "shell/core/GameEntry.h"
#include "support/TempFolder.h"

namespace
{

using namespace Engine;
using Zulmar::GameEntry;

// Names both the template's file and the pool's entry, so the two must stay the same.
const std::string s_unit = "Unit.template";

/// Twenty objects, each with a component.
std::string UnitTemplate()
{
    // The root and its 19 children are built from this same text, which makes twenty. A comma goes
    // before each child but the first, as JSON allows none at the end.
    const std::string part = R"("name": "Part", "components": [{"type": "ComponentView"}])";
    std::string children;
    for (int i = 0; i < 19; ++i)
        children += (i == 0 ? "{" : ", {") + part + "}";
    return "{" + part + R"(, "children": [)" + children + "]}";
}

// Fills the pool with `idle` instances, then answers the time of a spawn and return divided by
// that of a clone and destruction.
double Measure(Application& app, const ObjectTemplate& unit, std::size_t idle)
{
    std::vector<Ref<SceneObject>> out;
    const Zulmar::InstanceLoadHandler take = [&out](Ref<SceneObject> instance, const std::string&)
    { out.push_back(instance); };
    // Spawns `count` instances and returns them all. None goes back before the last has arrived,
    // so cycle(idle) needs that many at once and leaves them idle in the pool, while cycle(1) uses
    // a single one.
    const auto cycle = [&](std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            GameEntry::InstancePool->Spawn(s_unit, take, 0, 0, true);
        // The pool may hand an instance over in a later frame, so the application is stepped until
        // the handler has been called `count` times.
        while (out.size() < count)
            app.Step(0);
        for (const Ref<SceneObject>& instance : out)
            GameEntry::InstancePool->UnSpawn(s_unit, instance);
        // The next cycle waits on the size of this list, so it must start empty.
        out.clear();
        Scene::RunFirstFrames();
    };
    // Ends with the same two scene calls as the timed spawn and return, so that the sides differ
    // in how they get and give up the instance.
    const auto clone = [&]
    {
        unit.Instantiate()->Destroy();
        Scene::RunFirstFrames();
        Scene::EndFrame();
    };
    cycle(idle);
    // Two whole frames let the work left by filling the pool finish before the clock starts.
    app.Step(0.1f);
    app.Step(0.1f);
    std::printf("With %zu idle instances:\n", idle);
    return Bench::Compare({"spawn and return", Bench::PerCall(2000,
                                                              [&]
                                                              {
                                                                  cycle(1);
                                                                  Scene::EndFrame();
                                                              })},
                          {"clone and destroy", Bench::PerCall(2000, clone)}, 15);
}

} // namespace

int main()
{
    const Testing::TempFolder folder;
    folder.Write("Manifest.json", "{}");
    folder.Write(s_unit, UnitTemplate());
    Application app({folder.Path(), true, folder / "data"});
    // These two must be set before Measure, which reaches the pool through GameEntry.
    GameEntry::Resource = SceneObject::Create("Resource")->AddComponent<Framework::ResourceService>();
    GameEntry::InstancePool = SceneObject::Create("Pool")->AddComponent<Zulmar::InstancePoolComponent>();

    auto load = Zulmar::AwaitableExtension::AwaitLoadAsset<ObjectTemplate>(GameEntry::Resource, s_unit);
    // The load needs frames to finish, so the application is stepped until it has.
    while (!load.IsDone())
        app.Step(0);
    const std::shared_ptr<ObjectTemplate> unit = load.TakeResult();
    // Stored first to fix the order: as two arguments of one call, the measurements could run
    // either way round, and the pool would already hold 10,000 instances when the small case was
    // timed. The larger ratio, the worse of the two, is reported.
    const double few = Measure(app, *unit, 10);
    Bench::ReportRatio("pool", std::max(few, Measure(app, *unit, 10'000)));
}
