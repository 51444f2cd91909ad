#pragma once

#include "engine/io/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// Builds trees of scene objects, from JSON or as copies, whole before anything in them wakes. Used inside this
/// folder only.
class TreeBuilder
{
public:
    /// Reads `objects` into `trees`, outside the scene. References in them are paths from the one root with
    /// `fromRoot`, and otherwise begin with a root's name.
    static void Read(JsonDocument& document, const std::vector<JsonNode>& objects, bool fromRoot,
                     SceneObject::List& trees);

    /// Copies `sources` into the scene and wakes them. A copy may have destroyed itself by the time this returns.
    static std::vector<Ref<SceneObject>> Instantiate(const std::vector<const SceneObject*>& sources,
                                                     Ref<SceneObject> parent);

    /// The object at `path`, whose first name is that of one of `objects`.
    static SceneObject* Find(const SceneObject::List& objects, std::string_view path);

private:
    using UnreadComponents = std::vector<std::pair<SceneComponent*, JsonNode>>;

    static void ReadObject(const JsonNode& node, SceneObject::List& siblings, SceneObject* parent,
                           UnreadComponents& unread);
    static SceneObject& Copy(const SceneObject& source, SceneObject::List& siblings, SceneObject* parent,
                             CloneMap& copies, std::vector<Fields>& copiedFields);
    static void LayoutTree(SceneObject& object);
};

} // namespace Engine
