#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// Where a renderer shows, with regard to the scene's SpriteMasks.
enum class SpriteMaskInteraction
{
    None,
    InsideMask,
    OutsideMask
};

constexpr std::string_view EnumNames(SpriteMaskInteraction)
{
    return "None InsideMask OutsideMask";
}

/// The base of the components that draw one thing in the world, for every camera that sees their object's layer.
class Renderer : public SceneComponent, private DrawSource
{
public:
    /// Makes `material` a copy that no one else uses, unless it already is, and answers it.
    const std::shared_ptr<Material>& OwnMaterial();

    void DeclareFields(Fields& fields) override;

    /// On one scale with the canvases. What has an opaque material is drawn before all else.
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    /// Empty means the one that suits this kind of renderer.
    std::shared_ptr<Material> material;

protected:
    /// Sets the mesh, and changes what else it must. `call` comes with the material and the object's pose.
    virtual void Describe(DrawCall& call, const Camera& camera) = 0;
    virtual const Material& DefaultMaterial() const;

    void OnEnabled() override { StartDrawing(); }
    void OnDisabled() override { StopDrawing(); }

private:
    void Submit(DrawList& list) final;

    std::weak_ptr<Material> m_ownMaterial;
};

} // namespace Engine
