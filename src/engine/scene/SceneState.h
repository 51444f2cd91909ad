#pragma once

#include "engine/scene/SceneObject.h"

// The scene's insides, shared by the source files of this folder and by nobody else.
namespace Engine
{

/// The components that get one kind of step, in the order they were enabled. It may change while it is walked.
class StepList
{
public:
    explicit StepList(int step) : m_step(step) {}

    void Add(SceneComponent& component)
    {
        if (component.m_stepPlaces[m_step] != SceneComponent::NotListed)
            return;
        component.m_stepPlaces[m_step] = static_cast<std::int32_t>(m_components.size());
        m_components.push_back(&component);
    }

    void Remove(SceneComponent& component)
    {
        if (component.m_stepPlaces[m_step] < 0)
            return;
        m_components[std::exchange(component.m_stepPlaces[m_step], SceneComponent::NotListed)] = nullptr;
        m_hasGaps = true;
    }

    void RemoveForGood(SceneComponent& component)
    {
        Remove(component);
        component.m_stepPlaces[m_step] = SceneComponent::NotWanted;
    }

    /// Those added on the way wait for the next walk.
    template <class Step>
    void Walk(Step step)
    {
        CloseGaps();
        for (std::size_t i = 0, count = m_components.size(); i < count; ++i)
        {
            // Components lie apart in memory, so the one a few places on is fetched while this one steps.
            if (i + PrefetchDistance < count)
                __builtin_prefetch(m_components[i + PrefetchDistance]);
            if (SceneComponent* const component = m_components[i])
                component->Guard([component, step] { step(*component); });
        }
    }

    void CloseGaps()
    {
        if (!std::exchange(m_hasGaps, false))
            return;
        std::erase(m_components, nullptr);
        for (std::size_t i = 0; i < m_components.size(); ++i)
            m_components[i]->m_stepPlaces[m_step] = static_cast<std::int32_t>(i);
    }

private:
    static constexpr std::size_t PrefetchDistance = 16;

    int m_step;
    std::vector<SceneComponent*> m_components;
    bool m_hasGaps = false;
};

struct SceneState
{
    static SceneState& Get();

    SceneObject::List roots;
    StepList steps[3] = {StepList(0), StepList(1), StepList(2)};
    std::vector<Ref<SceneComponent>> awaitingFirstFrame;
    std::vector<std::unique_ptr<RunningRoutine>> routines;

    /// Components about to be notified. Nested notifications stack their own on top, so nothing is allocated.
    std::vector<SceneComponent*> notifying;

    std::vector<Ref<SceneObject>> doomed;
    std::vector<Ref<SceneComponent>> doomedComponents;
    SceneObject::List deadObjects;
    std::vector<std::unique_ptr<SceneComponent>> deadComponents;
};

} // namespace Engine
