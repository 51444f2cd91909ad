/*
 * Loads pictures at run time for UI images, in two separate ways. ShowSprite shares one load among
 * the images that want a path: it queues the path, OnFrame starts a few loads a frame,
 * LoadSpriteFinish hands out the sprite, and Sweep gives back what no image wants now. ShowTexture
 * starts a load of its own for each call, LoadTextureFinish matches arrivals to requests by name,
 * and ReleaseTexture gives back that one reference. m_LoadSpriteForImages holds each image's
 * latest request, m_LoadSprites the state of each path.
 */
#include "shell/assets/DynamicSpriteLoaderComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"

#include <algorithm>
#include <unordered_set>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(DynamicSpriteLoaderComponent);

namespace
{

void GiveBack(const std::shared_ptr<Asset>& asset)
{
    if (asset && GameEntry::Resource)
        GameEntry::Resource->UnloadAsset(asset);
}

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<Asset>& asset)
{
    if (const auto texture = std::dynamic_pointer_cast<Texture>(asset))
        return std::make_shared<Sprite>(texture);
    return std::dynamic_pointer_cast<Sprite>(asset);
}

} // namespace

void DynamicSpriteLoaderComponent::ShowSprite(Ref<Image> image, const std::string& path, bool setNative,
                                              Action onLoadeSpriteFinish, bool)
{
    if (!image)
        return;
    if (path.empty())
    {
        GMDebug::Log("显示图片 spriteName = NULL " + image->Owner().name);
        return;
    }
    // Replaces the image's earlier request, so a sprite that arrives late for the old path passes
    // it by.
    const DynamicSpriteUnit& unit = m_LoadSpriteForImages[image] = {path, setNative, std::move(onLoadeSpriteFinish)};
    // Just the first request for a path queues it. While it loads, later ones wait for
    // LoadSpriteFinish; once it is there, they are served at once.
    const auto [entry, isNew] = m_LoadSprites.try_emplace(path);
    if (isNew)
        m_pathsToLoad.push_back(path);
    else if (entry->second.asset)
        Apply(*image, unit, entry->second.asset);
}

void DynamicSpriteLoaderComponent::ShowTexture(Ref<RawImage> image, const std::string& assetName, bool setNative,
                                               Action onComplete)
{
    // Recorded first, so that the callbacks find the request whenever they come.
    m_DynamicTextureLoadDatas.push_back({image, assetName, setNative, std::move(onComplete)});
    GameEntry::Resource->LoadAsset(assetName, {{this, &DynamicSpriteLoaderComponent::LoadTextureFinish},
                                               {this, &DynamicSpriteLoaderComponent::LoadTextureFailed}});
}

void DynamicSpriteLoaderComponent::ShutRawImage(Ref<RawImage> image)
{
    std::erase_if(m_DynamicTextureLoadDatas,
                  [image](const DynamicTextureLoadData& request) { return request.rawImage == image; });
}

void DynamicSpriteLoaderComponent::ReleaseTexture(Ref<RawImage> image)
{
    if (!image || !image->GetTexture())
        return;
    const std::shared_ptr<Texture> texture = image->GetTexture();
    // An image without a record gives an empty pointer, which never equals `texture`. So a texture
    // whose request ShutRawImage has dropped is still given back once, and a second call for it
    // stops below.
    const bool wasReleased = std::exchange(m_releasedTextures[image], texture).lock() == texture;

    // Other images may hold references to the same texture; only this image's own is given back.
    const auto request = std::ranges::find_if(m_DynamicTextureLoadDatas, [&](const DynamicTextureLoadData& each)
                                              { return each.rawImage == image && each.texture2D == texture; });
    if (request != m_DynamicTextureLoadDatas.end())
        m_DynamicTextureLoadDatas.erase(request);
    else if (wasReleased)
        return;
    GiveBack(texture);
}

void DynamicSpriteLoaderComponent::Dispose()
{
    // Entries still loading hold no asset, and GiveBack skips them. Unless the path is asked for
    // again, their assets find no entry on arrival and are given back then.
    for (const auto& [path, entry] : std::exchange(m_LoadSprites, {}))
        GiveBack(entry.loaded);
    m_LoadSpriteForImages.clear();
    m_pathsToLoad.clear();
}

void DynamicSpriteLoaderComponent::DeclareFields(Fields& fields)
{
    fields.Add("m_ReleaseInterval", m_ReleaseInterval).Add("m_MaxLoadingSpriteCount", m_MaxLoadingSpriteCount);
}

void DynamicSpriteLoaderComponent::OnFrame()
{
    StartLoads();
    m_RemainSeconds -= Time::DeltaTime();
    if (m_RemainSeconds > 0)
        return;
    m_RemainSeconds = m_ReleaseInterval;
    Sweep();
}

void DynamicSpriteLoaderComponent::StartLoads()
{
    // The limit is for one frame, not for loads under way: with 2 and five paths queued, three
    // frames start 2, 2 and 1. Skipped paths leave the queue without counting.
    for (int started = 0; started < m_MaxLoadingSpriteCount && !m_pathsToLoad.empty(); m_pathsToLoad.pop_front())
    {
        const auto entry = m_LoadSprites.find(m_pathsToLoad.front());
        // Sweep may have dropped the entry, and a path asked for again after that can stand in the
        // queue twice.
        if (entry == m_LoadSprites.end() || entry->second.spriteLoadState != DynamicSpriteLoadState::NoLoad)
            continue;
        entry->second.spriteLoadState = DynamicSpriteLoadState::Loading;
        GameEntry::Resource->LoadAsset(entry->first, {{this, &DynamicSpriteLoaderComponent::LoadSpriteFinish}});
        ++started;
    }
}

void DynamicSpriteLoaderComponent::Sweep()
{
    // Destroyed images go first, since the survivors decide which paths are still wanted.
    const auto hasLostItsImage = [](const auto& record) { return !record.first; };
    std::erase_if(m_LoadSpriteForImages, hasLostItsImage);
    std::erase_if(m_releasedTextures, hasLostItsImage);
    std::erase_if(m_DynamicTextureLoadDatas, [](const DynamicTextureLoadData& request) { return !request.rawImage; });

    std::unordered_set<std::string_view> wanted;
    for (const auto& [image, unit] : m_LoadSpriteForImages)
        wanted.insert(unit.path);
    for (auto entry = m_LoadSprites.begin(); entry != m_LoadSprites.end();)
    {
        if (wanted.contains(entry->first))
            ++entry;
        else
            GiveBack(m_LoadSprites.extract(entry++).mapped().loaded);
    }
}

void DynamicSpriteLoaderComponent::LoadSpriteFinish(const std::string& assetName, const std::shared_ptr<Asset>& asset,
                                                    float, const std::any&)
{
    const auto entry = m_LoadSprites.find(assetName);
    // A path dropped while loading and asked for again can have two loads under way. The first to
    // arrive fills the entry, the second is given back.
    if (entry == m_LoadSprites.end() || entry->second.spriteLoadState == DynamicSpriteLoadState::HasLoad)
        return GiveBack(asset);
    const std::shared_ptr<Sprite> sprite = SpriteOf(asset);
    // The asset is kept beside the sprite because the service gets back what it loaded, not a
    // sprite made around it.
    entry->second = {DynamicSpriteLoadState::HasLoad, asset, sprite};

    // Copied, because a callback that calls ShowSprite can change the map during the loop.
    std::vector<Ref<Image>> waiting;
    for (const auto& [image, unit] : m_LoadSpriteForImages)
        if (unit.path == assetName)
            waiting.push_back(image);
    // A callback may destroy a later image, or give it another path.
    for (const Ref<Image>& image : waiting)
        if (const auto unit = m_LoadSpriteForImages.find(image);
            image && unit != m_LoadSpriteForImages.end() && unit->second.path == assetName)
            Guard([&] { Apply(*image, unit->second, sprite); });
}

void DynamicSpriteLoaderComponent::LoadTextureFinish(const std::string& assetName, const std::shared_ptr<Asset>& asset,
                                                     float, const std::any&)
{
    const auto request = OldestUnserved(assetName);
    if (request == m_DynamicTextureLoadDatas.end())
        return GiveBack(asset);
    // Two requests for one name mean two loads; the mark sends the second arrival to the second
    // request.
    request->served = true;
    request->texture2D = std::dynamic_pointer_cast<Texture>(asset);

    const DynamicTextureLoadData& served = *request;
    if (served.texture2D)
    {
        // Shown anew, the texture may be released once more, even if it is the one this image
        // released last.
        m_releasedTextures.erase(served.rawImage);
        served.rawImage->SetTexture(served.texture2D);
        if (served.setNative)
            served.rawImage->Owner().GetOrAddComponent<UiRect>()->SetSize(served.texture2D->Size());
    }
    else
        GiveBack(asset);
    served.OnComplete(); // Last: it may change the list of requests.
}

// Left waiting, the request would take the texture that a later one loads.
void DynamicSpriteLoaderComponent::LoadTextureFailed(const std::string& assetName, Framework::LoadAssetStatus,
                                                     const std::string& message, const std::any&)
{
    Log::Warning(Format("Cannot load '{0}': {1}", assetName, message));
    if (const auto request = OldestUnserved(assetName); request != m_DynamicTextureLoadDatas.end())
        m_DynamicTextureLoadDatas.erase(request);
}

auto DynamicSpriteLoaderComponent::OldestUnserved(const std::string& assetName)
    -> std::vector<DynamicTextureLoadData>::iterator
{
    // New requests go to the back, so the first match is the oldest.
    return std::ranges::find_if(m_DynamicTextureLoadDatas, [&](const DynamicTextureLoadData& each)
                                { return !each.served && each.rawImage && each.path == assetName; });
}

// `unit` is a copy, since the callback may replace the image's record and with it the action that
// is running.
void DynamicSpriteLoaderComponent::Apply(Image& image, DynamicSpriteUnit unit, const std::shared_ptr<Sprite>& sprite)
{
    image.SetSprite(sprite);
    if (unit.setNative)
        image.FitToSprite();
    unit.onLoadeSpriteFinish();
}

} // namespace Zulmar
