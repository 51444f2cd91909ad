/*
 * Fits particles into the UI: in front of a canvas by sorting order, inside a mask by a rectangle
 * in their materials, and already under way when they appear. Canvas, mask and scroll view are
 * looked up among the parents, so an object has to be in its place in the tree before it is
 * enabled or has its first frame.
 */
#include "shell/ui/UIEffects.h"

#include "engine/io/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "shell/core/SceneObjectExtension.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// The sum is made in 64 bits, so two large offsets cannot overflow before the cast. A canvas at 10
// with an extraLayer of 2 and an offset of 3 gives 15.
int OrderAbove(const Canvas& canvas, std::int64_t distance)
{
    return static_cast<int>(canvas.sortingOrder + distance);
}

} // namespace

ENGINE_REGISTER_TYPE(UIEffectLayer);
ENGINE_REGISTER_TYPE(UIEffectLayout);
ENGINE_REGISTER_TYPE(UIEffectSimulateTime);
ENGINE_REGISTER_TYPE(TailorParticle);

void UIEffectLayer::UpdateSortOrder()
{
    if (!canvas)
        return;
    for (std::size_t i = 0; i < std::min(childrenParticle.size(), sortingOrder.size()); ++i)
        if (childrenParticle[i])
            childrenParticle[i]->sortingOrder = OrderAbove(*canvas, std::int64_t{extraLayer} + sortingOrder[i]);
}

void UIEffectLayer::DeclareFields(Fields& fields)
{
    fields.Add("canvas", canvas).Add("extraLayer", extraLayer);
    fields.Add("childrenParticle", childrenParticle).Add("sortingOrder", sortingOrder);
}

void UIEffectLayer::OnFirstFrame()
{
    if (!canvas)
        canvas = Owner().GetComponentInParent<Canvas>();
    // With no canvas set beforehand, UpdateSortOrder returns early until the lookup above has run,
    // so the orders are set here.
    UpdateSortOrder();
}

void UIEffectLayout::DeclareFields(Fields& fields)
{
    fields.Add("canvas", canvas).Add("Depth", Depth);
}

void UIEffectLayout::OnEnabled()
{
    if (!canvas)
        canvas = Owner().GetComponentInParent<Canvas>();
    if (canvas)
        SceneObjectExtension::SetParticleSystemLayerRecursively(Owner(), OrderAbove(*canvas, Depth));
}

void UIEffectSimulateTime::OnEnabled()
{
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>(true))
    {
        // A system with a duration of 5 seconds is run ahead by those 5 seconds, and Play lets it
        // go on from there.
        system->Simulate(system->duration);
        system->Play();
    }
}

void TailorParticle::SetClip() const
{
    if (!mask)
        return;
    // Corners 0 and 2 are opposite ones, and together they fill the four numbers of the vector.
    // They are world positions, so they have to be sent again after a move.
    const std::array<Vector3, 4> corners = mask->GetRect().WorldCorners();
    for (const std::shared_ptr<Material>& material : materials)
        material->SetVector("_ClipRect", {Vector2(corners[0]), Vector2(corners[2])});
}

void TailorParticle::OnFirstFrame()
{
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>(true))
        materials.push_back(system->GetRenderer()->OwnMaterial());
    mask = Owner().GetComponentInParent<UiMask>();
    // This needs the materials and the mask found above. Without a scroll view nothing here calls
    // it again.
    SetClip();
    m_scrollView = Owner().GetComponentInParent<ScrollView>();
    if (m_scrollView)
        m_scrollView->onValueChanged.Add({this, &TailorParticle::OnScrolled});
}

void TailorParticle::OnDestroyed()
{
    // The handler is bound to this component, and the view would go on calling it after the
    // component is gone.
    if (m_scrollView)
        m_scrollView->onValueChanged.Remove({this, &TailorParticle::OnScrolled});
}

} // namespace Zulmar
