#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine
{

class Sprite;

/// A sprite stretched over the rectangle; without one, a plain colour. The borders of a sprite that has any keep
/// their size, one unit for each pixel. A sprite that waits for its atlas shows nothing until that is there.
class Image : public Graphic, public RaycastFilter
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// Makes the rectangle as large as the sprite.
    void FitToSprite();

    std::shared_ptr<Texture> MainTexture() const override;
    void MarkVerticesDirty() override;

    /// The whole rectangle takes hits.
    bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) override;

    void DeclareFields(Fields& fields) override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    std::shared_ptr<Sprite> m_sprite;
};

} // namespace Engine
