/*
 * Plays an armature's animations by name and turns its events into plain text. AddDBEventListener
 * subscribes EventHandler to the armature and stores the caller's action under the event's name;
 * when the event fires, EventHandler finds that action and calls it. Without an armature, playing
 * and listening do nothing.
 */
#include "shell/ui/SkeletonAnimationBind.h"

#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "shell/core/GMDebug.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SkeletonAnimationBind);

void SkeletonAnimationBind::SetSortingOrder(int order)
{
    m_sortingOrder = order;
    if (armature)
        armature->sortingOrder = order;
}

std::shared_ptr<ArmatureState> SkeletonAnimationBind::PlayAnimation(std::string_view name, bool must, std::string group,
                                                                    int playTimes, float fadeInTime) const
{
    if (!armature)
        return nullptr;
    // A state that is found but completed does not block, so a finished animation replays without
    // `must`.
    if (const auto state = armature->FindState(name); state && !must && !state->IsCompleted())
        return nullptr;
    // To the caller a failed Play looks like a refused one: both give null.
    try
    {
        return armature->Play(name, {.fadeInTime = fadeInTime, .playTimes = playTimes, .group = std::move(group)});
    }
    catch (const std::exception& failure)
    {
        GMDebug::Error(Format("实体动作播放失败!动作名字：{0}.Exception:{1}", name, failure.what()));
        return nullptr;
    }
}

void SkeletonAnimationBind::AddDBEventListener(std::string_view eventName, EventAction action)
{
    if (!armature)
        return;
    armature->On(eventName).Add({this, &SkeletonAnimationBind::EventHandler});
    // An existing entry stays untouched, so a different action takes effect only after
    // RemoveDBEventListener.
    m_actions.try_emplace(std::string(eventName), std::move(action));
}

void SkeletonAnimationBind::RemoveDBEventListener(std::string_view eventName, const EventAction&)
{
    if (!armature)
        return;
    armature->On(eventName).Remove({this, &SkeletonAnimationBind::EventHandler});
    m_actions.erase(std::string(eventName));
}

void SkeletonAnimationBind::EventHandler(std::string_view eventType, const ArmatureEvent& eventObject)
{
    const auto action = m_actions.find(eventType);
    if (action == m_actions.end())
        return;
    // A frame event has its own name; start and complete pass that of the animation state. Other
    // types are dropped, even with an action stored.
    if (eventType == ArmatureEvent::Frame)
        action->second(eventType, eventObject.name);
    else if (eventType == ArmatureEvent::Start || eventType == ArmatureEvent::Complete)
        action->second(eventType, eventObject.state->Name());
}

void SkeletonAnimationBind::DeclareFields(Fields& fields)
{
    fields.Add("armature", armature);
}

void SkeletonAnimationBind::OnWake()
{
    if (!armature)
        armature = Owner().GetComponentInChildren<Armature>();
}

} // namespace Zulmar
