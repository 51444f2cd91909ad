#pragma once

#include "engine/io/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// A ".template" file: a tree of objects that lies outside the scene, never wakes, and is there to be copied.
/// It must be made and dropped on the main thread.
class ObjectTemplate final : public Asset
{
public:
    /// Throws a FormatError that names the file and the field.
    explicit ObjectTemplate(JsonDocument& document);

    const SceneObject& Root() const { return *m_tree.front(); }

    /// A copy in the scene, as the last child of `parent` or the last root. It has woken when this returns.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const { return Root().Clone(parent); }

private:
    SceneObject::List m_tree;
};

/// A ".scene" file: like a template, with any number of roots.
class SceneAsset final : public Asset
{
public:
    explicit SceneAsset(JsonDocument& document);

    /// Adds a copy of the roots to the scene. All exist before the first wakes, and they wake in the file's order.
    std::vector<Ref<SceneObject>> Instantiate() const;

private:
    SceneObject::List m_trees;
};

} // namespace Engine
