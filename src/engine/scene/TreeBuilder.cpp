/*
 * Builds trees in two passes, so that a reference may point to something that comes later. Read
 * makes all objects and components from JSON, then reads the component fields and lays the trees
 * out in the caller's list. Instantiate copies all sources, leads the references over to the
 * copies, then enters each tree into the scene, lays it out and finally refreshes the activity of
 * all of them together.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The object itself when it will do, else the first component that will; with a class name, only one of that class.
Object* PickOn(SceneObject& object, std::string_view className, bool (*accepts)(const Object&))
{
    if (className.empty() && accepts(object))
        return &object;
    for (const auto& component : object.Components())
        if (accepts(*component) && (className.empty() || component->ClassName() == className))
            return component.get();
    // The transform is not among Components(), so it is tried separately, and last.
    return className.empty() && accepts(object.GetTransform()) ? &object.GetTransform() : nullptr;
}

std::vector<JsonNode> ItemsOf(const JsonNode& node, std::string_view name)
{
    const std::optional<JsonNode> member = node.Find(name);
    return member ? member->Items() : std::vector<JsonNode>();
}

} // namespace

void TreeBuilder::Read(JsonDocument& document, const std::vector<JsonNode>& objects, bool fromRoot,
                       SceneObject::List& trees)
{
    // A field may refer to anything in the file, so fields are read once everything exists.
    UnreadComponents unread;
    for (const JsonNode& object : objects)
        ReadObject(object, trees, nullptr, unread);

    // The callback stays in the document and holds `trees` by reference, so the list must outlive
    // its use. With `fromRoot` the list must not be empty, since front() is taken unchecked.
    document.findObject = [&trees, fromRoot](std::string_view link, bool (*accepts)(const Object&))
    {
        const std::string_view path = link.substr(0, link.find('#'));
        SceneObject* const object = fromRoot ? trees.front()->Find(path).Get() : Find(trees, path);
        // "Bag/Coin#Image" splits into the path "Bag/Coin" and the class name "Image". Without a
        // '#' the path is the whole link, and std::min keeps the start of the class name at the
        // link's end, where substr gives an empty name instead of throwing.
        return object ? PickOn(*object, link.substr(std::min(path.size() + 1, link.size())), accepts) : nullptr;
    };
    for (const auto& [component, node] : unread)
        Fields(*component).Add("enabled", component->m_enabled).Read(node, {"type"});
    for (const auto& tree : trees)
        LayoutTree(*tree);
}

void TreeBuilder::ReadObject(const JsonNode& node, SceneObject::List& siblings, SceneObject* parent,
                             UnreadComponents& unread)
{
    SceneObject& object = SceneObject::Append(siblings, parent, node["name"].AsText());
    // These are plain values that refer to no other object, so they need not wait for the second
    // pass as the component fields do.
    Fields(object.m_transform)
        .Add("active", object.m_activeSelf)
        .Read(node, {"name", "layer", "rect", "components", "children"});
    // A child without a layer of its own takes its parent's, which is settled by now because
    // children are read last.
    if (const std::optional<JsonNode> layer = node.Find("layer"))
        object.layer = static_cast<int>(layer->AsInteger(0, 31));
    else if (parent)
        object.layer = parent->layer;

    if (const std::optional<JsonNode> rect = node.Find("rect"))
    {
        // Attached first, because the pointer noted for the second pass is taken from m_rect.
        object.Attach(std::make_unique<UiRect>());
        unread.emplace_back(object.m_rect, *rect);
    }
    for (const JsonNode& item : ItemsOf(node, "components"))
    {
        const JsonNode type = item["type"];
        std::unique_ptr<SceneComponent> component = Reflected::Create<SceneComponent>(type.AsText());
        if (!component)
            type.Fail(Format("'{0}' is no kind of component", type.AsText()));
        // Noted before the move empties `component`. The pointer stays good, as only the ownership
        // moves.
        unread.emplace_back(component.get(), item);
        object.Attach(std::move(component));
    }
    for (const JsonNode& child : ItemsOf(node, "children"))
        ReadObject(child, object.m_children, &object, unread);
}

std::vector<Ref<SceneObject>> TreeBuilder::Instantiate(const std::vector<const SceneObject*>& sources,
                                                       Ref<SceneObject> parent)
{
    // The copies grow outside the scene. When Copy throws, this list frees the unfinished trees
    // and the scene is unchanged; and a source copied to a place below itself does not meet its
    // own copy on the way.
    SceneObject::List made;
    CloneMap copies;
    std::vector<Fields> copiedFields;
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(sources.size());
    for (const SceneObject* source : sources)
        roots.emplace_back(&Copy(*source, made, nullptr, copies, copiedFields));
    // Only now does the map know every copy, so a field in the first source can refer into the
    // second.
    for (const Fields& fields : copiedFields)
        fields.Remap(copies);

    for (const Ref<SceneObject>& root : roots)
    {
        root->EnterScene(parent.Get());
        LayoutTree(*root);
    }
    // Comes after the loop, so that a callback in the first tree finds the other trees already
    // placed and laid out.
    SceneObject::RefreshActivity(roots);
    return roots;
}

SceneObject& TreeBuilder::Copy(const SceneObject& source, SceneObject::List& siblings, SceneObject* parent,
                               CloneMap& copies, std::vector<Fields>& copiedFields)
{
    SceneObject& copy = SceneObject::Append(siblings, parent, source.name);
    copy.layer = source.layer;
    copy.m_activeSelf = source.m_activeSelf;
    copy.m_transform.SetLocalPosition(source.m_transform.LocalPosition());
    copy.m_transform.SetLocalRotation(source.m_transform.LocalRotation());
    copy.m_transform.SetLocalScale(source.m_transform.LocalScale());
    // A field may refer to the object or to its transform, so each is entered under its own id;
    // the components follow below.
    copies[source.Id()] = &copy;
    copies[source.m_transform.Id()] = &copy.m_transform;

    for (const auto& original : source.m_components)
    {
        // The cast changes only the pointer's type, and a null result stays null for the check
        // that follows.
        std::unique_ptr<SceneComponent> component(static_cast<SceneComponent*>(original->CreateAlike().release()));
        if (!component)
            throw Error(Format("'{0}' cannot be cloned: the class of a component is not registered.", source.Path()));
        component->m_enabled = original->m_enabled;
        // These Fields are kept for the Remap in Instantiate. They remain usable after the
        // component is handed to the copy, because it keeps its address.
        copiedFields.emplace_back(*component).CopyFrom(Fields(*original));
        copies[original->Id()] = component.get();
        copy.Attach(std::move(component));
    }
    for (const auto& child : source.m_children)
        Copy(*child, copy.m_children, &copy, copies, copiedFields);
    return copy;
}

// Parents go first, since a rect is measured against its parent's. The walk also passes through
// objects without a rect, where the descent in UiRect::Layout stops.
void TreeBuilder::LayoutTree(SceneObject& object)
{
    if (object.m_rect)
        object.m_rect->Layout();
    for (const auto& child : object.m_children)
        LayoutTree(*child);
}

SceneObject* TreeBuilder::Find(const SceneObject::List& objects, std::string_view path)
{
    // "Dialog/Text" looks for "Dialog" here and for "Text" among its children. Among siblings of
    // the same name only the first is followed, even when the rest of the path exists only below a
    // later one.
    const std::size_t slash = path.find('/');
    const auto named = std::ranges::find(objects, path.substr(0, slash), &SceneObject::name);
    if (named == objects.end())
        return nullptr;
    return slash == std::string_view::npos ? named->get() : Find((*named)->m_children, path.substr(slash + 1));
}

} // namespace Engine
