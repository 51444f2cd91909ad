#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

/// Changes the mesh of the graphic on its object each time that is made. The enabled effects of an object run in
/// the order of its components.
class MeshEffect : public SceneComponent
{
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

protected:
    /// Call it when a setting of the effect has changed.
    void MarkGraphicDirty() const;

    void OnEnabled() override { MarkGraphicDirty(); }
    void OnDisabled() override { MarkGraphicDirty(); }
};

} // namespace Engine
