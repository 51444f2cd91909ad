/*
 * Runs the scene's share of a frame over the lists and queues in SceneState, and finds active
 * objects by path. Notifications may start, mark or destroy things while these loops run, so the
 * loops over growing queues go by index and read the size anew each time. What is destroyed during
 * the frame only moves to the dead lists, and EndFrame frees it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneState.h"

namespace Engine
{
namespace
{

Ref<SceneObject> FindActive(const SceneObject::List& objects, std::string_view name, std::string_view rest)
{
    for (const auto& object : objects)
    {
        if (!object->ActiveInHierarchy())
            continue;
        // A matching name without the rest of the path does not end the search. For "A/B", an A
        // that has no active B is passed over, and the search goes on below it and then among its
        // later siblings.
        if (object->name == name)
            if (const Ref<SceneObject> found = object->Find(rest); found && found->ActiveInHierarchy())
                return found;
        if (const Ref<SceneObject> found = FindActive(object->Children(), name, rest))
            return found;
    }
    return nullptr;
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& doomed)
{
    // DestroyNow runs notifications that may mark more, and those are destroyed in this same loop.
    // Something marked twice has an empty Ref the second time.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (T* const each = doomed[i].Get())
            each->DestroyNow();
    doomed.clear();
}

} // namespace

SceneState& SceneState::Get()
{
    static SceneState state;
    return state;
}

const SceneObject::List& Scene::Roots()
{
    return SceneState::Get().roots;
}

Ref<SceneObject> Scene::Find(std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    // "A/B" splits into "A" and "B". For "A" alone the start would be 2 in a path of length 1,
    // where substr throws, so it is held to 1 and leaves an empty rest.
    return FindActive(Roots(), name, path.substr(std::min(name.size() + 1, path.size())));
}

void Scene::RunFixedStep()
{
    SceneState::Get().steps[SceneComponent::FixedStep].Walk([](SceneComponent& each) { each.OnFixedStep(); });
}

void Scene::RunFirstFrames()
{
    auto& awaiting = SceneState::Get().awaitingFirstFrame;
    // A component enabled by another's first frame joins the queue and has its own first frame in
    // this loop.
    for (std::size_t i = 0; i < awaiting.size(); ++i)
        if (SceneComponent* const component = awaiting[i].Get())
            component->RunFirstFrame();
    awaiting.clear();
}

void Scene::RunFrame()
{
    SceneState::Get().steps[SceneComponent::FrameStep].Walk([](SceneComponent& each) { each.OnFrame(); });
}

void Scene::RunRoutines()
{
    auto& routines = SceneState::Get().routines;
    // A routine started by another is reached in this loop too, but its m_lastFrame keeps a timed
    // wait from counting down before the next frame.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->IsAlive())
            routines[i]->ResumeWhenDue();
}

void Scene::RunLateFrame()
{
    SceneState::Get().steps[SceneComponent::LateStep].Walk([](SceneComponent& each) { each.OnLateFrame(); });
}

void Scene::EndFrame()
{
    SceneState& scene = SceneState::Get();
    // A component marked while the objects are being destroyed waits for the next EndFrame, since
    // its list has been walked by then.
    DestroyAll(scene.doomedComponents);
    DestroyAll(scene.doomed);

    // Taken out before they are freed, since a destructor may destroy more or start a routine.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (std::unique_ptr<RunningRoutine>& routine : scene.routines)
        if (!routine->IsAlive())
            ended.push_back(std::move(routine));
    std::erase(scene.routines, nullptr);
    ended.clear();
    // Routines went first because each refers to its owner, and components go before the objects
    // they point to.
    std::exchange(scene.deadComponents, {}).clear();
    std::exchange(scene.deadObjects, {}).clear();

    for (StepList& list : scene.steps)
        list.CloseGaps();
}

template <class Notify>
void Scene::NotifyAll(Notify notify)
{
    // Gathered before anyone is told, since a callback may change the tree. Those that have died
    // or been disabled by their turn are skipped.
    std::vector<Ref<SceneComponent>> components;
    for (const auto& root : Roots())
        root->CollectComponents(components, false);
    for (const Ref<SceneComponent>& component : components)
        if (component && component->IsActiveAndEnabled())
            component->Guard([&] { notify(*component); });
}

void Scene::NotifyPause(bool paused)
{
    NotifyAll([paused](SceneComponent& each) { each.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused)
{
    NotifyAll([focused](SceneComponent& each) { each.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit()
{
    NotifyAll([](SceneComponent& each) { each.OnApplicationQuit(); });
}

void Scene::Clear()
{
    SceneState& scene = SceneState::Get();
    // Notifications and destructors may add new roots or dead, so this repeats until nothing is
    // left.
    while (!scene.roots.empty() || !scene.deadObjects.empty() || !scene.deadComponents.empty())
    {
        // DestroyNow takes the front root off the list, except when that root is already being
        // destroyed. Inside such a root's notification this loop would therefore not end.
        while (!scene.roots.empty())
            scene.roots.front()->DestroyNow();
        EndFrame();
    }
    scene.awaitingFirstFrame.clear();
}

} // namespace Engine
