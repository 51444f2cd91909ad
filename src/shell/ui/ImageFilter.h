#pragma once

#include "engine/ui/RawImage.h"

namespace Zulmar
{

/// Shows a grey, negative or sepia copy of a raw image's texture. Every filter starts from the texture that the image
/// had at the first one. A texture whose pixels cannot be read stays as it is.
class ImageFilter : public Engine::SceneComponent
{
public:
    enum class FilterEffect
    {
        None,
        Gray,
        Film,
        SepiaTone
    };

    void ApplyFilterEffect(FilterEffect effect);

    static Engine::Color GrayEffect(Engine::Color color);
    static Engine::Color FilmEffect(Engine::Color color);
    /// Speckled, and not clamped.
    static Engine::Color SepiaToneEffect(Engine::Color color);
    /// From 0.5 to 1.
    static float Noise();
    static float ColorBlend(float scale, float dest, float src) { return scale * dest + (1 - scale) * src; }

    void DeclareFields(Engine::Fields& fields) override;

    /// The one on the same object unless set.
    Engine::Ref<Engine::RawImage> rawImage;
    /// A change shows in the next step.
    FilterEffect filterEffect = FilterEffect::None;
    bool OnStartApply = true;

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    std::shared_ptr<Engine::Texture> rawTexture;
    FilterEffect lastFilterEffect = FilterEffect::None;
};

constexpr std::string_view EnumNames(ImageFilter::FilterEffect)
{
    return "None Gray Film SepiaTone";
}

} // namespace Zulmar
