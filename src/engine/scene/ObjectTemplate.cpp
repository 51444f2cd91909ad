/*
 * Ties the two file endings to functions that build an asset from a document, leaving the reading
 * and copying of trees to TreeBuilder.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/TreeBuilder.h"

namespace Engine
{
namespace
{

template <class T>
std::shared_ptr<Asset> ReadObjectFile(JsonDocument& document)
{
    return std::make_shared<T>(document);
}

const AssetFormat s_templateFormat(".template", ReadObjectFile<ObjectTemplate>);
const AssetFormat s_sceneFormat(".scene", ReadObjectFile<SceneAsset>);

} // namespace

ObjectTemplate::ObjectTemplate(JsonDocument& document)
{
    // The document itself is the single root here, which Root() relies on, whereas a scene lists
    // its roots under "objects".
    TreeBuilder::Read(document, {document.Root()}, true, m_tree);
}

SceneAsset::SceneAsset(JsonDocument& document)
{
    TreeBuilder::Read(document, document.Root()["objects"].Items(), false, m_trees);
}

std::vector<Ref<SceneObject>> SceneAsset::Instantiate() const
{
    std::vector<const SceneObject*> roots;
    for (const auto& tree : m_trees)
        roots.push_back(tree.get());
    return TreeBuilder::Instantiate(roots, nullptr);
}

} // namespace Engine
