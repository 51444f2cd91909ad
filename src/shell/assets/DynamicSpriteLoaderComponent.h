#pragma once

#include "engine/base/Delegate.h"
#include "engine/io/Asset.h"
#include "framework/core/Service.h"

#include <any>
#include <deque>
#include <unordered_map>

namespace Engine
{
class Image;
class RawImage;
class Sprite;
class Texture;
} // namespace Engine

namespace Framework
{
enum class LoadAssetStatus;
}

namespace Zulmar
{

enum class DynamicSpriteLoadState
{
    NoLoad,
    Loading,
    HasLoad
};

/// Shows pictures that are not part of a form's template, by asset path.
///
///     GameEntry::DynamicSpriteLoader->ShowSprite(icon, AssetUtility::GetUISpriteAsset("Sword"), false);
///
/// Images on one path share one sprite. Only a few loads start in a frame, and every so often the sprites that no
/// living image asks for are released. A load that fails leaves its images as they are and runs no callback.
class DynamicSpriteLoaderComponent final : public Framework::Service
{
public:
    /// At once when the sprite is loaded, else when it arrives, unless the image has asked for another by then.
    /// `setNative` sizes the image to the sprite. `isInList` has no effect.
    void ShowSprite(Engine::Ref<Engine::Image> image, const std::string& path, bool setNative,
                    Engine::Action onLoadeSpriteFinish = {}, bool isInList = false);

    /// Starts a load of its own at once. The texture is the caller's to give back with ReleaseTexture.
    void ShowTexture(Engine::Ref<Engine::RawImage> image, const std::string& assetName, bool setNative,
                     Engine::Action onComplete = {});

    /// Forgets the image's requests. A texture that it already shows is not released.
    void ShutRawImage(Engine::Ref<Engine::RawImage> image);

    /// Releases the texture that the image shows, once. The image goes on showing it.
    void ReleaseTexture(Engine::Ref<Engine::RawImage> image);

    /// Releases every sprite, and forgets which image asked for which.
    void Dispose();

    void DeclareFields(Engine::Fields& fields) override;

private:
    /// What an image asked for last.
    struct DynamicSpriteUnit
    {
        std::string path;
        bool setNative = false;
        Engine::Action onLoadeSpriteFinish;
    };

    struct DynamicSpriteLoadData
    {
        DynamicSpriteLoadState spriteLoadState = DynamicSpriteLoadState::NoLoad;
        std::shared_ptr<Engine::Asset> loaded; ///< What is to be released.
        std::shared_ptr<Engine::Sprite> asset; ///< Empty when that was neither a sprite nor a texture.
    };

    struct DynamicTextureLoadData
    {
        Engine::Ref<Engine::RawImage> rawImage;
        std::string path;
        bool setNative = false;
        Engine::Action OnComplete;
        bool served = false;
        std::shared_ptr<Engine::Texture> texture2D;
    };

    void OnFirstFrame() override { m_RemainSeconds = m_ReleaseInterval; }
    void OnFrame() override;
    void StartLoads();
    void Sweep();
    void LoadSpriteFinish(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                          const std::any& userData);
    void LoadTextureFinish(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                           const std::any& userData);
    void LoadTextureFailed(const std::string& assetName, Framework::LoadAssetStatus status, const std::string& message,
                           const std::any& userData);
    std::vector<DynamicTextureLoadData>::iterator OldestUnserved(const std::string& assetName);
    static void Apply(Engine::Image& image, DynamicSpriteUnit unit, const std::shared_ptr<Engine::Sprite>& sprite);

    std::unordered_map<Engine::Ref<Engine::Image>, DynamicSpriteUnit> m_LoadSpriteForImages;
    std::unordered_map<std::string, DynamicSpriteLoadData> m_LoadSprites;
    std::deque<std::string> m_pathsToLoad;

    std::vector<DynamicTextureLoadData> m_DynamicTextureLoadDatas;
    std::unordered_map<Engine::Ref<Engine::RawImage>, std::weak_ptr<Engine::Texture>> m_releasedTextures;

    float m_ReleaseInterval = 20;
    float m_RemainSeconds = 0;
    int m_MaxLoadingSpriteCount = 5;
};

} // namespace Zulmar
