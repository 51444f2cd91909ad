/*
 * Replaces the image's texture with a filtered copy, made pixel by pixel. ApplyFilterEffect keeps
 * the first readable texture in rawTexture and filters that instead of its own result, so a change
 * of filter does not stack one on another, and None puts the kept texture back. OnFrame calls it
 * when filterEffect changes, OnFirstFrame when OnStartApply is set.
 */
#include "shell/ui/ImageFilter.h"

#include "engine/base/Random.h"
#include "engine/io/Fields.h"
#include "engine/render/Texture.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

std::shared_ptr<Texture> FilteredCopy(const Texture& source, Color (*filter)(Color))
{
    auto copy = std::make_shared<Texture>(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            copy->SetPixel(x, y, filter(source.GetPixel(x, y)));
    return copy;
}

} // namespace

ENGINE_REGISTER_TYPE(ImageFilter);

void ImageFilter::ApplyFilterEffect(FilterEffect effect)
{
    if (!rawImage)
        return;
    const std::shared_ptr<Texture>& shown = rawImage->GetTexture();
    // Taken once. A texture given to the image later is not picked up, and the next filter or None
    // replaces it.
    if (!rawTexture && effect != FilterEffect::None && shown && shown->IsReadable())
        rawTexture = shown;
    if (!rawTexture)
        return;

    switch (effect)
    {
    case FilterEffect::None:
        rawImage->SetTexture(rawTexture);
        break;
    case FilterEffect::Gray:
        rawImage->SetTexture(FilteredCopy(*rawTexture, GrayEffect));
        break;
    case FilterEffect::Film:
        rawImage->SetTexture(FilteredCopy(*rawTexture, FilmEffect));
        break;
    case FilterEffect::SepiaTone:
        rawImage->SetTexture(FilteredCopy(*rawTexture, SepiaToneEffect));
        break;
    }
}

Color ImageFilter::GrayEffect(Color color)
{
    // The weights add up to 1, so white stays white; pure green gives 0.587.
    const float gray = Clamp01(0.299f * color.r + 0.587f * color.g + 0.114f * color.b);
    return {gray, gray, gray, color.a};
}

Color ImageFilter::FilmEffect(Color color)
{
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

Color ImageFilter::SepiaToneEffect(Color color)
{
    const auto [r, g, b, a] = color;
    // Each channel draws its own noise. White has a red sum of 1.351, which a noise of 0.5 blends
    // with the old 1 to about 1.18.
    return {ColorBlend(Noise(), 0.393f * r + 0.769f * g + 0.189f * b, r),
            ColorBlend(Noise(), 0.349f * r + 0.686f * g + 0.168f * b, g),
            ColorBlend(Noise(), 0.272f * r + 0.534f * g + 0.131f * b, b), a};
}

float ImageFilter::Noise()
{
    return Random::Value() * 0.5f + 0.5f;
}

void ImageFilter::DeclareFields(Fields& fields)
{
    fields.Add("rawImage", rawImage).Add("filterEffect", filterEffect).Add("OnStartApply", OnStartApply);
}

void ImageFilter::OnWake()
{
    if (!rawImage)
        rawImage = Owner().GetComponent<RawImage>();
}

void ImageFilter::OnFirstFrame()
{
    if (OnStartApply)
        ApplyFilterEffect(filterEffect);
}

void ImageFilter::OnFrame()
{
    // A direct call of ApplyFilterEffect changes neither field, so its result stays until
    // filterEffect changes.
    if (std::exchange(lastFilterEffect, filterEffect) != filterEffect)
        ApplyFilterEffect(filterEffect);
}

} // namespace Zulmar
