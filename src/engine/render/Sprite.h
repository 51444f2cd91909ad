#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Texture.h"

namespace Engine
{

class JsonNode;
class SpriteAtlas;

/// A rectangle of a texture, with a pivot and the border that stays unstretched when it is sliced.
///
/// One that comes from SpriteAtlas::LateSprite has no texture and no size until its atlas arrives: whoever keeps a
/// mesh made from it listens to `onBound`.
class Sprite final : public Asset
{
public:
    Sprite() = default;

    /// The whole of `source`, which must not be empty.
    explicit Sprite(std::shared_ptr<Texture> source);

    /// In world units, around the pivot.
    Rect LocalRect() const;

    /// (x min, y min, x max, y max) of the whole sprite, and of what lies inside its border.
    Vector4 OuterUv() const;
    Vector4 InnerUv() const;

    /// Reads the members "rect", "pivot", "border" and "pixelsPerUnit".
    void ReadShape(const JsonNode& node);

    std::shared_ptr<Texture> texture;
    Rect rect;           ///< In pixels from the texture's bottom left.
    Vector2 pivot{0.5f}; ///< From (0, 0) at the bottom left to (1, 1).
    Vector4 border;      ///< Left, bottom, right and top, in pixels.
    float pixelsPerUnit = 100;

    Signal<void()> onBound;

private:
    friend class SpriteAtlas;

    std::shared_ptr<const SpriteAtlas> m_atlas; // Keeps a late-bound atlas known while it is shown.
};

/// A link to a picture with the members of ReadShape beside it, or {"atlas": TAG, "name": NAME}.
void ReadValue(const JsonNode& node, std::shared_ptr<Sprite>& sprite);

} // namespace Engine
