#pragma once

#include "engine/animation/Armature.h"

namespace Zulmar
{

/// Plays the animations of an armature by name, and hands its events on as two texts.
class SkeletonAnimationBind : public Engine::SceneComponent
{
public:
    /// `name` is the animation's, or for "frameEvent" the event's own.
    using EventAction = Engine::Delegate<void(std::string_view eventType, const std::string& name)>;

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    /// Fades the animation in on layer 0. Answers nothing when it is already running and not `must`, when there is no
    /// armature, and after a failure, which is logged.
    std::shared_ptr<Engine::ArmatureState> PlayAnimation(std::string_view name, bool must = false,
                                                         std::string group = "normal", int playTimes = -1,
                                                         float fadeInTime = -1) const;

    /// For "start", "complete" or "frameEvent". A second call for one of them keeps the first action, which is then
    /// called twice for each event.
    void AddDBEventListener(std::string_view eventName, EventAction action);
    /// Drops the event's action, whichever is passed.
    void RemoveDBEventListener(std::string_view eventName, const EventAction& action = {});

    void EventHandler(std::string_view eventType, const Engine::ArmatureEvent& eventObject);

    void DeclareFields(Engine::Fields& fields) override;

    /// Unless set, the first one on or below its object.
    Engine::Ref<Engine::Armature> armature;

protected:
    void OnWake() override;

private:
    std::map<std::string, EventAction, std::less<>> m_actions;
    int m_sortingOrder = 0;
};

} // namespace Zulmar
