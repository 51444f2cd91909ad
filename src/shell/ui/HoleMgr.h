#pragma once

#include "engine/ui/Image.h"

namespace Zulmar
{

/// A tutorial's dark cover with holes shaped like the sprites of other images. It stands beside an image whose
/// material cuts them, and lets the pointer through each hole's rectangle except the circle's.
class HoleMgr : public Engine::SceneComponent, public Engine::RaycastFilter
{
public:
    using Holes = std::vector<Engine::Ref<Engine::Image>>;

    /// In the order of the material's slots. Those beyond the last slot are not drawn, yet let the pointer through.
    Holes& HoleImages() const { return *m_holeImages; }

    /// Keeps the caller's very list, and appends `circleImage` where that lacks it. Nothing is redrawn.
    void SetHoles(std::shared_ptr<Holes> holes);

    /// Writes the holes into the material. An empty list leaves what is there.
    void RefreshHole();
    void Exe() { RefreshHole(); }

    /// Moves `circleImage` to a point of the world, sizes it, and refreshes.
    void SetHoleScale(Engine::Vector2 position, Engine::Vector2 size);

    Engine::UiRect& rectTransform() const;

    bool IsRaycastLocationValid(Engine::Vector2 sp, Engine::Ref<Engine::Camera> eventCamera) override;
    void DeclareFields(Engine::Fields& fields) override;

    /// The slots of the material. At most 16 are written.
    int _maxHoleCount = 4;
    Engine::Ref<Engine::Image> circleImage;
    /// The cover takes every click.
    bool IgnoreHole = false;

protected:
    void OnWake() override;
    void OnFirstFrame() override { RefreshHole(); }

private:
    void WriteSlot(int slot, Engine::Ref<Engine::Image> image) const;

    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Holes> m_holeImages = std::make_shared<Holes>();
};

} // namespace Zulmar
