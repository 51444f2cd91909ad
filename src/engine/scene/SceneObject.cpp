/*
 * Keeps the tree of scene objects and works out which of them are active. An object is owned by a
 * list, such as its parent's children or the scene's roots, and remembers its own place there, so
 * that it can move between lists without being copied. Changes of parent, switch or life lead to
 * RefreshActivity, which corrects the flags of the whole tree before it wakes and notifies
 * components. Destroyed objects move to the scene's dead list and keep their memory until
 * EndFrame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/TreeBuilder.h"

#include <algorithm>

namespace Engine
{

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName))
{
    m_transform.m_owner = this;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    // The object starts in a list of its own. If EnterScene throws because the parent is being
    // destroyed, the object is freed with that list and never touches the scene.
    List made;
    SceneObject& object = Append(made, nullptr, std::move(name));
    object.layer = parent ? parent->layer : 0;
    object.EnterScene(parent.Get());
    object.RefreshActivity();
    return &object;
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const
{
    return TreeBuilder::Instantiate({this}, parent).front();
}

void SceneObject::Destroy()
{
    SceneState::Get().doomed.emplace_back(this);
}

void SceneObject::DestroyNow()
{
    if (m_destroying)
        return;
    // Whatever a notification raises, the object must not stay in the scene half destroyed.
    const ScopeExit bury(
        [this]
        {
            // Runs after the notifications below, so Refs to the tree still work inside them. The
            // object is moved and not freed, which keeps pointers held further up the stack usable
            // until EndFrame.
            MarkTreeDead();
            m_parent = nullptr;
            MoveBefore(SceneState::Get().deadObjects, SceneState::Get().deadObjects.end());
        });
    std::vector<SceneComponent*> components;
    // The whole tree is marked before anyone is told, so no notification can add a component or a
    // child to any part of it.
    MarkTreeDestroying(components);
    // Components that are still running get OnDisabled here, all before the first OnDestroyed
    // below.
    RefreshActivity();
    // The plain pointers stay good even if a notification destroys one of these components, since
    // its memory lasts until EndFrame and a second BeginDestruction does nothing.
    for (SceneComponent* component : components)
        component->BeginDestruction();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose)
{
    if (m_destroying || parent.Get() == m_parent)
        return;
    // The parent's tree has already been gathered for destruction and would miss a newcomer, so
    // this object is marked for the frame's end instead.
    if (parent && parent->m_destroying)
        return Destroy();
    // IsBelow counts the object itself, so it cannot become its own parent either. A loop of
    // parents would make Path and IsBelow recurse without end.
    if (parent && parent->IsBelow(*this))
        throw Error(Format("'{0}' cannot become a child of '{1}'.", Path(), parent->Path()));

    // Read before the move, because afterwards the same calls would give the pose under the new
    // parent.
    const Vector3 position = keepWorldPose ? m_transform.Position() : Vector3();
    const Quaternion rotation = keepWorldPose ? m_transform.Rotation() : Quaternion();
    const Vector3 scale = keepWorldPose ? m_transform.WorldScale() : Vector3();

    m_parent = parent.Get();
    List& siblings = m_parent ? m_parent->m_children : SceneState::Get().roots;
    MoveBefore(siblings, siblings.end());
    m_transform.Invalidate();
    if (m_rect)
        m_rect->Layout();
    if (keepWorldPose)
    {
        m_transform.SetPosition(position);
        m_transform.SetRotation(rotation);
        m_transform.SetWorldScale(scale);
    }
    // The activity flags are still those from before the move, so this tells the components that
    // ran under the old parent. RefreshActivity then goes by the new one.
    NotifyHierarchyChanged();
    RefreshActivity();
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const
{
    // Walks the list from its first sibling, so the cost grows with the index.
    return static_cast<int>(std::distance(m_siblings->begin(), m_place));
}

void SceneObject::SetSiblingIndex(int index)
{
    const int from = SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const int to = std::clamp(index, 0, static_cast<int>(m_siblings->size()) - 1);
    if (to == from)
        return;
    // The target is the sibling to stand in front of. Moving towards the end passes the object's
    // own old place, hence the 1. In A B C D, moving A to 2 puts it before D and gives B C A D,
    // while moving D to 1 puts it before B and gives A D B C.
    MoveBefore(*m_siblings, std::next(m_siblings->begin(), to > from ? to + 1 : to));
    NotifyHierarchyChanged();
}

void SceneObject::SetAsLastSibling()
{
    if (std::next(m_place) == m_siblings->end())
        return;
    MoveBefore(*m_siblings, m_siblings->end());
    NotifyHierarchyChanged();
}

Ref<SceneObject> SceneObject::Child(int index) const
{
    return index >= 0 && index < std::ssize(m_children) ? std::next(m_children.begin(), index)->get() : nullptr;
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    // The empty path means the object itself, which is how Scene::Find ends a path that has no
    // slash.
    return path.empty() ? this : TreeBuilder::Find(m_children, path);
}

std::string SceneObject::Path() const
{
    return m_parent ? m_parent->Path() + "/" + name : name;
}

void SceneObject::AddComponent(std::unique_ptr<SceneComponent> component)
{
    if (m_destroying)
        throw Error(Format("'{0}' is destroyed and takes no component.", Path()));
    SceneComponent& added = *component;
    Attach(std::move(component));
    // True only for the object's first UiRect, since Attach leaves m_rect alone once it is set.
    if (&added == m_rect)
    {
        m_rect->FollowTransform();
        m_rect->Layout();
    }
    // Waking comes first because FollowActivity ignores a component that has not woken. On an
    // inactive object both do nothing, and CollectActivityChanges picks the component up once the
    // object becomes active.
    added.WakeIfDue();
    added.FollowActivity();
}

// Only links the object into the list. Nothing is notified and it stays inactive, so a tree can be
// completed before any of it wakes.
SceneObject& SceneObject::Append(List& siblings, SceneObject* parent, std::string name)
{
    SceneObject& object = *siblings.emplace_back(new SceneObject(std::move(name)));
    object.m_parent = parent;
    object.m_siblings = &siblings;
    object.m_place = std::prev(siblings.end());
    return object;
}

void SceneObject::Attach(std::unique_ptr<SceneComponent> component)
{
    component->m_owner = this;
    if (!m_rect)
        m_rect = dynamic_cast<UiRect*>(component.get());
    m_components.push_back(std::move(component));
}

void SceneObject::MoveBefore(List& siblings, List::const_iterator next)
{
    // Splicing moves the list node itself, so m_place stays valid and only m_siblings has to
    // follow. `next` must be a place in `siblings`.
    siblings.splice(next, *m_siblings, m_place);
    m_siblings = &siblings;
}

void SceneObject::EnterScene(SceneObject* parent)
{
    // Checked before anything changes, so a refused object stays in the list it came from.
    if (parent && parent->m_destroying)
        throw Error(Format("'{0}' is destroyed and takes no child.", parent->Path()));
    m_parent = parent;
    List& siblings = parent ? parent->m_children : SceneState::Get().roots;
    MoveBefore(siblings, siblings.end());
}

void SceneObject::RefreshActivity()
{
    const Ref<SceneObject> self = this;
    if (self)
        RefreshActivity({&self, 1});
}

void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> trees)
{
    // Nested calls share this vector as a stack. A notification that refreshes another tree
    // appends behind this call's entries and cuts the vector back when done. Growth may move the
    // entries, so they are reached by index, and `end` is fixed before the first notification.
    std::vector<SceneComponent*>& affected = SceneState::Get().notifying;
    const std::size_t first = affected.size();
    const ScopeExit pop([&] { affected.resize(first); });

    // All flags are right before anyone is told.
    for (const Ref<SceneObject>& tree : trees)
        tree->CollectActivityChanges(affected);
    const std::size_t end = affected.size();
    // All are given the chance to wake before the first OnEnabled. Both calls check the present
    // state again, so an entry made stale by an earlier notification does no harm.
    for (std::size_t i = first; i < end; ++i)
        affected[i]->WakeIfDue();
    for (std::size_t i = first; i < end; ++i)
        affected[i]->FollowActivity();
}

void SceneObject::CollectActivityChanges(std::vector<SceneComponent*>& affected)
{
    // An object without a parent counts as placed only among the scene's roots. A tree in another
    // list, such as a template's or the dead list, therefore stays inactive whatever its own
    // switch says.
    const bool placed = m_parent ? m_parent->m_activeInHierarchy : m_siblings == &SceneState::Get().roots;
    const bool active = m_activeSelf && placed && !m_destroying;
    // If this flag stays the same, nothing below changes on its account, so the walk ends here.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;

    // A tree that has lain idle is out of the cache. Asked for ahead, its scattered parts arrive side by side.
    for (const auto& component : m_components)
    {
        __builtin_prefetch(component.get());
        __builtin_prefetch(&component->m_routines);
        affected.push_back(component.get());
    }
    for (const auto& child : m_children)
    {
        __builtin_prefetch(&child->m_activeSelf);
        __builtin_prefetch(child->m_components.data());
    }
    // Comes after the object's own components, so parents are woken and notified before their
    // children.
    for (const auto& child : m_children)
        child->CollectActivityChanges(affected);
}

void SceneObject::NotifyHierarchyChanged()
{
    // Nothing below an inactive object is running, so the whole branch can be left out.
    if (!m_activeInHierarchy)
        return;
    // Walks the live lists, so an OnHierarchyChanged that added or removed components or children
    // would break the loops.
    for (const auto& component : m_components)
        if (component->m_running)
            component->OnHierarchyChanged();
    for (const auto& child : m_children)
        child->NotifyHierarchyChanged();
}

void SceneObject::MarkTreeDestroying(std::vector<SceneComponent*>& components)
{
    m_destroying = true;
    for (const auto& component : m_components)
        components.push_back(component.get());
    for (const auto& child : m_children)
        child->MarkTreeDestroying(components);
}

void SceneObject::MarkTreeDead()
{
    MarkDead();
    m_transform.MarkDead();
    for (const auto& component : m_components)
    {
        // Usually done by now, but an error that cut DestroyNow short may have left some
        // components out. None may stay on a step list, since the memory goes at EndFrame.
        component->StopAllRoutines();
        for (StepList& list : SceneState::Get().steps)
            list.Remove(*component);
        component->MarkDead();
    }
    for (const auto& child : m_children)
        child->MarkTreeDead();
}

} // namespace Engine
