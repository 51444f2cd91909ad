/*
 * Works out a sprite's size in the world and its texture coordinates from its pixel rectangle, and
 * reads sprites from JSON. A node with "atlas" gives a late sprite that is filled in afterwards;
 * others load their texture first and then their shape.
 */
#include "engine/render/Sprite.h"

#include "engine/io/Fields.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine
{

// `texture` is declared before `rect`, so it is set by the time its size is read; `source` has
// been moved from by then.
Sprite::Sprite(std::shared_ptr<Texture> source)
    : texture(std::move(source)), rect(Rect::FromMinMax({}, texture->Size()))
{
    name = texture->name;
}

Rect Sprite::LocalRect() const
{
    // 200 by 100 pixels at 100 per unit with a central pivot reach from (-1, -0.5) to (1, 0.5).
    const Vector2 size = rect.Size() / pixelsPerUnit;
    return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size);
}

Vector4 Sprite::OuterUv() const
{
    return texture ? Vector4(rect.Min() / texture->Size(), rect.Max() / texture->Size()) : Vector4();
}

Vector4 Sprite::InnerUv() const
{
    // The minus moves the right and top edges inwards: 10 pixels of border on a texture 100 wide
    // add 0.1 at the left and take 0.1 off at the right.
    return texture ? OuterUv() + border / Vector4(texture->Size(), -texture->Size()) : Vector4();
}

void Sprite::ReadShape(const JsonNode& node)
{
    Fields fields;
    fields.Add("rect", rect).Add("pivot", pivot).Add("border", border).Add("pixelsPerUnit", pixelsPerUnit);
    fields.Read(node, {"asset", "packaged"});
    if (pixelsPerUnit <= 0)
        node["pixelsPerUnit"].Fail("expected a number above 0");
}

void ReadValue(const JsonNode& node, std::shared_ptr<Sprite>& sprite)
{
    if (const std::optional<JsonNode> tag = node.Find("atlas"))
    {
        Fields().Read(node, {"atlas", "name"});
        sprite = SpriteAtlas::LateSprite(tag->AsText(), node["name"].AsText());
        return;
    }
    std::shared_ptr<Texture> texture;
    ReadValue(node, texture);
    sprite = texture ? std::make_shared<Sprite>(texture) : nullptr;
    if (sprite)
        sprite->ReadShape(node);
}

} // namespace Engine
