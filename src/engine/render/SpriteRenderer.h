#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// Shows a sprite in its object's x-y plane.
class SpriteRenderer : public Renderer
{
public:
    void DeclareFields(Fields& fields) override;

    std::shared_ptr<Sprite> sprite;
    Color color;

protected:
    void Describe(DrawCall& call, const Camera& camera) override;
};

/// Shows nothing itself: its sprite is the shape that renderers with a mask interaction keep inside or outside of.
class SpriteMask final : public SpriteRenderer
{
private:
    void Describe(DrawCall& call, const Camera& camera) override;
};

} // namespace Engine
