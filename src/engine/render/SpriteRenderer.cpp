/*
 * Draws a sprite as a stretched unit quad, and lets a mask reuse that drawing to mark an area
 * instead.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/io/Fields.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(SpriteRenderer);
ENGINE_REGISTER_TYPE(SpriteMask);

void SpriteRenderer::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Add("sprite", sprite).Add("color", color);
}

void SpriteRenderer::Describe(DrawCall& call, const Camera&)
{
    if (!sprite || !sprite->texture)
        return;
    const Rect area = sprite->LocalRect();
    call.mesh = &Mesh::UnitQuad();
    // Moves the corner (0, 0) to the area's minimum and (1, 1) to its maximum, before the object's
    // own pose applies.
    call.transform *= Compose({area.Min(), 0}, {}, {area.Size(), 1});
    call.texture = sprite->texture.get();
    call.uvRect = sprite->OuterUv();
    call.tint = color;
}

void SpriteMask::Describe(DrawCall& call, const Camera& camera)
{
    SpriteRenderer::Describe(call, camera);
    // Overrides whatever maskInteraction chose, and makes Submit sort the mask ahead of everything
    // else.
    call.maskUse = MaskUse::AddToSpriteMask;
}

} // namespace Engine
