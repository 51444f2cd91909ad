/*
 * Draws a sprite over the rectangle, cut at its borders. Without a sprite PopulateMesh falls back
 * on the plain quad of Graphic, and with one that has no texture yet it adds nothing. For that
 * last case MarkVerticesDirty has added itself to the sprite's onBound, which leads to a new mesh
 * later.
 */
#include "engine/ui/Image.h"

#include "engine/io/Fields.h"
#include "engine/render/Sprite.h"

namespace Engine
{
namespace
{

// Lays a grid of 3 by 3 quads: corners keep their size, edges stretch one way and the middle
// stretches both ways.
void AddSliced(MeshBuilder& mesh, const Rect& area, Color color, const Sprite& sprite)
{
    const Vector2 low(sprite.border.x, sprite.border.y);
    const Vector2 high(sprite.border.z, sprite.border.w);
    // Borders that do not fit shrink together.
    const Vector2 shrink = glm::clamp(area.Size() / glm::max(low + high, 1e-3f), 0.0f, 1.0f);
    // For an area from 0 to 30 with borders of 20 and 40, shrink is 0.5 and both inner cuts fall
    // on 10. The middle column then has no width and is skipped below, as are the outer columns of
    // a sprite without borders.
    const std::array at = {area.Min(), area.Min() + low * shrink, area.Max() - high * shrink, area.Max()};

    const Vector4 outer = sprite.OuterUv();
    const Vector4 inner = sprite.InnerUv();
    const std::array<Vector2, 4> uv = {
        {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}}};

    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (at[x].x != at[x + 1].x && at[y].y != at[y + 1].y)
                mesh.AddQuad(Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}), color,
                             Rect::FromMinMax({uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}));
}

} // namespace

ENGINE_REGISTER_TYPE(Image);

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == m_sprite)
        return;
    m_sprite = std::move(sprite);
    MarkVerticesDirty();
}

void Image::FitToSprite()
{
    if (m_sprite)
        GetRect().SetSize(m_sprite->rect.Size());
}

std::shared_ptr<Texture> Image::MainTexture() const
{
    return m_sprite ? m_sprite->texture : nullptr;
}

bool Image::IsRaycastLocationValid(Vector2, Ref<Camera>)
{
    return true;
}

void Image::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("sprite", m_sprite);
}

void Image::MarkVerticesDirty()
{
    // Contains keeps repeated marks from adding the same action twice while the texture is
    // awaited.
    if (m_sprite && !m_sprite->texture)
        if (const Action redraw(this, &Image::MarkVerticesDirty); !m_sprite->onBound.Contains(redraw))
            m_sprite->onBound.Add(redraw);
    Graphic::MarkVerticesDirty();
}

void Image::PopulateMesh(MeshBuilder& mesh)
{
    if (!m_sprite)
        Graphic::PopulateMesh(mesh);
    else if (m_sprite->texture)
        AddSliced(mesh, GetRect().LocalRect(), GetColor(), *m_sprite);
}

} // namespace Engine
