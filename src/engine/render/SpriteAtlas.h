#pragma once

#include "engine/render/Sprite.h"

#include <map>

namespace Engine
{

/// An ".atlas" file: named sprites that share one texture. Main thread only.
///
/// A template may name a sprite by its atlas's tag without linking to the atlas. The engine then asks the game for
/// that atlas, once, and the sprite shows when the answer comes.
class SpriteAtlas final : public Asset
{
public:
    /// Takes the atlas that was asked for, at once or later. Given nothing, the sprites go on waiting.
    using Receiver = Delegate<void(std::shared_ptr<SpriteAtlas> atlas)>;

    /// Raised during a frame for each tag that sprites wait for. Requests keep until there is a listener.
    static Signal<void(const std::string& tag, Receiver receiver)> onRequested;

    explicit SpriteAtlas(JsonDocument& document);

    /// Empty when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

    /// A sprite that is filled in when the atlas with this tag is there.
    static std::shared_ptr<Sprite> LateSprite(const std::string& tag, std::string spriteName);

    /// For the frame loop.
    static void RaiseRequests();

private:
    static void Receive(const std::string& tag, const std::shared_ptr<const SpriteAtlas>& atlas);
    static void Bind(Sprite& sprite, const std::shared_ptr<const SpriteAtlas>& atlas);

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
};

} // namespace Engine
