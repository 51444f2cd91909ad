// What the frame loop adds to the steps it calls, and that components without a step cost nothing.

#include "Compare.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Engine;

constexpr int Stepping = 10'000;
// Components without a step on each object, which makes 100,000 beside the 10,000 that have one.
constexpr int IdlePerStepping = 10;
constexpr int Frames = 200;

// Its step does next to nothing, so the time of a frame is mostly that of the loop around it.
class Ticker : public SceneComponent
{
    void OnFrame() override { ++m_ticks; }

    int m_ticks = 0;
};

// The baseline's counterpart to Ticker: the same increment behind a virtual call, without an
// engine.
struct Plain
{
    virtual ~Plain() = default;
    virtual void Tick() { ++ticks; }

    int ticks = 0;
};

} // namespace

int main()
{
    const Testing::TempFolder data;
    Application app({.dataFolder = data.Path()});
    for (int i = 0; i < Stepping; ++i)
    {
        const Ref<SceneObject> object = SceneObject::Create("Object");
        object->AddComponent<Ticker>();
        for (int j = 0; j < IdlePerStepping; ++j)
            object->AddComponent<SceneComponent>();
    }
    // Allocated one by one, so that the baseline also follows a pointer to each object.
    std::vector<std::unique_ptr<Plain>> plain(Stepping);
    for (std::unique_ptr<Plain>& each : plain)
        each = std::make_unique<Plain>();
    // Work that comes once, after the objects are created, is over before the clock starts.
    app.Step(0.1f);
    app.Step(0.1f);

    const auto frame = [&] { app.Step(1.0f / 60); };
    const auto loop = [&]
    {
        for (const std::unique_ptr<Plain>& each : plain)
        {
            void (Plain::*tick)() = &Plain::Tick;
            benchmark::DoNotOptimize(tick); // Keeps the call virtual.
            (*each.*tick)();
        }
    };
    // Each round averages 200 frames or 200 loops. The ratio tells how many times the bare virtual
    // calls a whole frame costs.
    const double ratio =
        Bench::Compare({"a frame of 10,000 stepping and 100,000 idle components", Bench::PerCall(Frames, frame)},
                       {"10,000 virtual calls", Bench::PerCall(Frames, loop)}, 15);
    Bench::ReportRatio("scene", ratio);
}
