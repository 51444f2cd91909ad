/*
 * Writes the holes into the image's material as rectangles relative to the cover, and tests the
 * pointer against the same images in world space. OnWake takes the material, and RefreshHole hands
 * the slots to WriteSlot; without a material it does nothing. The material keeps what was last
 * written, so RefreshHole has to be called after a hole or the cover has moved, whereas the
 * pointer test reads the rectangles afresh.
 */
#include "shell/ui/HoleMgr.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

namespace
{

Rect SpanOfCorners(const UiRect& rect)
{
    // Suits upright rectangles: corner 0 has to be the least on both axes and corner 2 the
    // greatest.
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

} // namespace

ENGINE_REGISTER_TYPE(HoleMgr);

void HoleMgr::SetHoles(std::shared_ptr<Holes> holes)
{
    m_holeImages = holes ? std::move(holes) : std::make_shared<Holes>();
    if (circleImage && std::ranges::find(HoleImages(), circleImage) == HoleImages().end())
        HoleImages().push_back(circleImage);
}

void HoleMgr::RefreshHole()
{
    if (!_material || HoleImages().empty())
        return;
    constexpr int MostTexturesOfAShader = 16;
    // Slots count from 1. With 2 images and 4 slots, slots 3 and 4 are emptied, so that no earlier
    // hole stays there.
    for (int i = 0; i < std::min(_maxHoleCount, MostTexturesOfAShader); ++i)
        WriteSlot(i + 1, i < std::ssize(HoleImages()) ? HoleImages()[i] : nullptr);
}

void HoleMgr::SetHoleScale(Vector2 position, Vector2 size)
{
    if (!circleImage)
        return;
    Transform& transform = circleImage->GetTransform();
    transform.SetPosition({position, 0});
    circleImage->GetRect().SetSizeDelta(size);
    // A world depth of 0 may lie off the parent's plane, so the local depth is set to 0 as well.
    transform.SetLocalPosition({Vector2(transform.LocalPosition()), 0});
    RefreshHole();
}

UiRect& HoleMgr::rectTransform() const
{
    return *Owner().GetOrAddComponent<UiRect>();
}

bool HoleMgr::IsRaycastLocationValid(Vector2 sp, Ref<Camera> eventCamera)
{
    if (IgnoreHole)
        return true;
    const Vector2 world = eventCamera ? Vector2(eventCamera->ScreenToWorld({sp, 0})) : sp;
    for (const Ref<Image>& image : HoleImages())
    {
        if (!image)
            Log::Error("image is null");
        else if (image != circleImage && SpanOfCorners(image->GetRect()).Contains(world))
            return false;
    }
    return true;
}

void HoleMgr::DeclareFields(Fields& fields)
{
    fields.Add("HoleImages", HoleImages()).Add("_maxHoleCount", _maxHoleCount);
    fields.Add("circleImage", circleImage).Add("IgnoreHole", IgnoreHole);
}

void HoleMgr::OnWake()
{
    if (const Ref<Image> image = Owner().GetComponent<Image>())
        _material = image->GetMaterial();
}

void HoleMgr::WriteSlot(int slot, Ref<Image> image) const
{
    const std::string rectName = Format("_HoleRect{0}", slot);
    const Rect mask = SpanOfCorners(rectTransform());
    // Also keeps the divisions below from a cover without width or height.
    if (!image || mask.width == 0 || mask.height == 0)
    {
        _material->SetVector(rectName, {});
        return;
    }
    const Rect hole = SpanOfCorners(image->GetRect());
    // In shares of the cover: a hole from (50, 25) to (100, 50) in a cover from (0, 0) to (200,
    // 100) is written as (0.25, 0.25, 0.5, 0.5).
    const Vector2 min = (hole.Min() - mask.Min()) / mask.Size();
    const std::shared_ptr<Texture> texture = image->MainTexture();
    _material->SetTexture(Format("_HoleTex{0}", slot), texture ? texture : Texture::White());
    _material->SetVector(rectName, {min, min + hole.Size() / mask.Size()});
    _material->SetVector(Format("_HoleUv{0}", slot), image->GetSprite() ? image->GetSprite()->InnerUv() : Vector4());
}

} // namespace Zulmar
