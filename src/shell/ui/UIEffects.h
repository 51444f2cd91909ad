#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiMask.h"

namespace Zulmar
{

/// Keeps chosen renderers at set distances above a canvas's sorting order, whenever it is enabled.
class UIEffectLayer : public Engine::SceneComponent
{
public:
    void UpdateSortOrder();

    void DeclareFields(Engine::Fields& fields) override;

    /// Unless set, the nearest one at the first frame.
    Engine::Ref<Engine::Canvas> canvas;
    int extraLayer = 0;
    std::vector<Engine::Ref<Engine::Renderer>> childrenParticle;
    /// One offset for each renderer. A renderer without one is left alone.
    std::vector<int> sortingOrder;

protected:
    void OnEnabled() override { UpdateSortOrder(); }
    void OnFirstFrame() override;
};

/// Puts all particles on and below its object `Depth` above a canvas's sorting order, whenever it is enabled.
class UIEffectLayout : public Engine::SceneComponent
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    /// Unless set, the nearest one.
    Engine::Ref<Engine::Canvas> canvas;
    int Depth = 1;

protected:
    void OnEnabled() override;
};

/// Whenever it is enabled, the particle systems on and below its object start as if they had run for one round.
class UIEffectSimulateTime : public Engine::SceneComponent
{
protected:
    void OnEnabled() override;
};

/// Clips the particles on and below its object to the nearest mask, and again whenever the nearest scroll view moves.
/// It covers the particle systems that are there at its first frame.
class TailorParticle : public Engine::SceneComponent
{
public:
    /// Does nothing without a mask.
    void SetClip() const;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnScrolled(Engine::Vector2 /*position*/) const { SetClip(); }

    std::vector<std::shared_ptr<Engine::Material>> materials;
    Engine::Ref<Engine::UiMask> mask;
    Engine::Ref<Engine::ScrollView> m_scrollView;
};

} // namespace Zulmar
