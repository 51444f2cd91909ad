/*
 * Loads atlases of named sprites and binds sprites that were named before their atlas was there.
 * LateSprite hands out an empty sprite and queues its tag, RaiseRequests passes the queued tags to
 * the game, and Receive binds the waiting sprites to the answer. The state for this is kept by
 * tag, without locks.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/io/Fields.h"

namespace Engine
{

Signal<void(const std::string&, SpriteAtlas::Receiver)> SpriteAtlas::onRequested;

namespace
{

// Both links are weak, so this record keeps neither atlas nor sprites alive. A bound sprite holds
// its atlas through m_atlas.
struct LateAtlas
{
    std::weak_ptr<const SpriteAtlas> atlas;
    std::vector<std::weak_ptr<Sprite>> waiting;
};

std::map<std::string, LateAtlas> s_lateAtlases;
std::vector<std::string> s_tagsToRequest;

const RestartHook s_forgetAtlases(
    []
    {
        s_lateAtlases.clear();
        s_tagsToRequest.clear();
        SpriteAtlas::onRequested.Clear();
    });

const AssetFormat s_atlasFormat(".atlas", [](JsonDocument& document) -> std::shared_ptr<Asset>
                                { return std::make_shared<SpriteAtlas>(document); });

} // namespace

SpriteAtlas::SpriteAtlas(JsonDocument& document)
{
    std::shared_ptr<Texture> texture;
    Fields().Add("texture", texture).Read(document.Root(), {"sprites"});
    if (!texture)
        document.Root().Fail("the atlas has no texture");
    for (const auto& [spriteName, node] : document.Root()["sprites"].Members())
    {
        // Starts as the whole texture; ReadShape then narrows it.
        const auto sprite = m_sprites[spriteName] = std::make_shared<Sprite>(texture);
        sprite->name = spriteName;
        sprite->ReadShape(node);
    }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    const auto found = m_sprites.find(spriteName);
    return found == m_sprites.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> SpriteAtlas::LateSprite(const std::string& tag, std::string spriteName)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(spriteName);
    LateAtlas& late = s_lateAtlases[tag];
    if (const auto atlas = late.atlas.lock())
    {
        Bind(*sprite, atlas);
        return sprite;
    }
    // A list that is not empty means the tag was already queued. This is tested before expired
    // sprites are removed, so even a list of dead ones prevents a second request.
    if (late.waiting.empty())
        s_tagsToRequest.push_back(tag);
    std::erase_if(late.waiting, [](const auto& each) { return each.expired(); });
    late.waiting.push_back(sprite);
    return sprite;
}

void SpriteAtlas::RaiseRequests()
{
    if (s_tagsToRequest.empty() || onRequested.Count() == 0)
        return;
    // The queue is taken out first, since a listener may create late sprites. Their tags land in
    // the fresh queue and wait for the next call.
    for (const std::string& tag : std::exchange(s_tagsToRequest, {}))
    {
        try
        {
            // The receiver holds its own copy of the tag, as the answer may come after this loop
            // has ended. An exception from a listener is logged and the remaining tags still get
            // their turn.
            onRequested(tag, [tag](const std::shared_ptr<SpriteAtlas>& atlas) { Receive(tag, atlas); });
        }
        catch (...)
        {
            LogCurrentError(Format("Asking for the atlas '{0}'", tag));
        }
    }
}

void SpriteAtlas::Receive(const std::string& tag, const std::shared_ptr<const SpriteAtlas>& atlas)
{
    if (!atlas)
        return;
    LateAtlas& late = s_lateAtlases[tag];
    // Stored before binding, so a late sprite created by an onBound listener binds at once. The
    // waiting list is swapped out for the same reason: it may be touched during the loop.
    late.atlas = atlas;
    for (const std::weak_ptr<Sprite>& waiting : std::exchange(late.waiting, {}))
        if (const std::shared_ptr<Sprite> sprite = waiting.lock())
            Bind(*sprite, atlas);
}

void SpriteAtlas::Bind(Sprite& sprite, const std::shared_ptr<const SpriteAtlas>& atlas)
{
    const std::shared_ptr<Sprite> source = atlas->GetSprite(sprite.name);
    // A sprite with an unknown name stays without a texture and is no longer on the waiting list.
    if (!source)
    {
        Log::Error(Format("The atlas '{0}' has no sprite '{1}'.", atlas->name, sprite.name));
        return;
    }
    sprite.m_atlas = atlas;
    sprite.texture = source->texture;
    sprite.rect = source->rect;
    sprite.pivot = source->pivot;
    sprite.border = source->border;
    sprite.pixelsPerUnit = source->pixelsPerUnit;
    // Raised last, so that listeners find texture, rectangle and border already in place.
    sprite.onBound();
}

} // namespace Engine
