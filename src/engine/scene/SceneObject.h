#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"

#include <list>
#include <span>

namespace Engine
{

/// A named thing in the scene, with a pose, components and children.
///
///     const Ref<SceneObject> coin = SceneObject::Create("Coin", bag);
///     coin->AddComponent<Image>()->SetSprite(gold);
///     coin->Destroy();
///
/// The scene owns it; keep a Ref. Memory is freed only at the frame's end, so a callback may destroy its caller.
/// Main thread only.
class SceneObject final : public Object
{
public:
    using List = std::list<std::unique_ptr<SceneObject>>;

    /// Active, at its parent's origin and on its layer, as the last child; without a parent, as the last root.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    /// A copy of this object and all below it, with the same local pose, as the last child of `parent` or the last
    /// root. Declared fields are copied, and references into the tree lead into the copy. Throws when a component's
    /// class is not registered.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = nullptr) const;

    /// At the frame's end.
    void Destroy();

    /// With all below it. Refs to them are empty on return.
    void DestroyNow();

    /// The object's own switch.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    /// Components wake, then are enabled, inside this call: parents first.
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    /// Empty when the object has none.
    Ref<UiRect> GetRect() const { return m_rect; }

    Ref<SceneObject> Parent() const { return m_parent; }

    /// The live list: do not reparent or destroy its members while walking it.
    const List& Children() const { return m_children; }

    /// Becomes the last child of `parent`, or the last root; the parent it already has changes nothing. It keeps
    /// its local pose, or with `keepWorldPose` its pose in the world. A parent that is being destroyed takes it along,
    /// at the frame's end. Throws when `parent` lies below it.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = false);

    /// Also true for the object itself.
    bool IsBelow(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Empty when there is no such child.
    Ref<SceneObject> Child(int index) const;

    /// The descendant at a path such as "Dialog/Text", active or not. An empty path is the object itself.
    Ref<SceneObject> Find(std::string_view path);

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// On an active object the component wakes and is enabled inside this call.
    template <std::derived_from<SceneComponent> T>
    Ref<T> AddComponent()
    {
        auto component = std::make_unique<T>();
        const Ref<T> ref = component.get();
        AddComponent(std::move(component));
        return ref;
    }
    void AddComponent(std::unique_ptr<SceneComponent> component);

    /// The live list, without the transform.
    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return m_components; }

    /// The first component that is a T, which may also be a plain interface.
    template <class T>
    T* FindComponent()
    {
        if constexpr (std::is_same_v<T, Transform>)
            return &m_transform;
        for (const auto& component : m_components)
            if (T* const match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent()
    {
        return FindComponent<T>();
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent()
    {
        const Ref<T> component = GetComponent<T>();
        return component || !m_parent ? component : m_parent->GetComponentInParent<T>();
    }

    /// On this object and below it, in tree order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        CollectComponents(found, includeInactive);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Appends what GetComponentsInChildren would answer.
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found, bool includeInactive) const
    {
        for (const auto& component : m_components)
            if (T* const match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        for (const auto& child : m_children)
            if (includeInactive || child->m_activeSelf)
                child->CollectComponents(found, includeInactive);
    }

    std::string name;

    /// From 0 to 31. A camera draws the layers in its mask.
    int layer = 0;

private:
    friend class SceneComponent;
    friend class Transform;
    friend class TreeBuilder;
    friend class UiRect;

    explicit SceneObject(std::string objectName);

    static SceneObject& Append(List& siblings, SceneObject* parent, std::string name);
    void Attach(std::unique_ptr<SceneComponent> component);
    void MoveBefore(List& siblings, List::const_iterator next);
    void EnterScene(SceneObject* parent);
    void RefreshActivity();
    static void RefreshActivity(std::span<const Ref<SceneObject>> trees);
    void CollectActivityChanges(std::vector<SceneComponent*>& affected);
    void NotifyHierarchyChanged();
    void MarkTreeDestroying(std::vector<SceneComponent*>& components);
    void MarkTreeDead();

    Transform m_transform;
    UiRect* m_rect = nullptr;
    std::vector<std::unique_ptr<SceneComponent>> m_components;

    SceneObject* m_parent = nullptr;
    List m_children;
    List* m_siblings = nullptr; // The list that owns this object: its parent's, the scene's or a template's.
    List::iterator m_place;

    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

} // namespace Engine
