/*
 * Turns a component into one draw call for each camera that sees its layer. Submit fills in what
 * all renderers share, lets the subclass's Describe add the rest, and then picks the sorting
 * order.
 */
#include "engine/render/Renderer.h"

#include "engine/io/Fields.h"

#include <climits>

namespace Engine
{

const std::shared_ptr<Material>& Renderer::OwnMaterial()
{
    // A material assigned from outside no longer matches the weak pointer, so it is cloned again;
    // the clone itself is answered as it is.
    if (!material || material != m_ownMaterial.lock())
        m_ownMaterial = material = material ? material->Clone() : DefaultMaterial().Clone();
    return material;
}

void Renderer::DeclareFields(Fields& fields)
{
    fields.Add("sortingOrder", sortingOrder).Add("maskInteraction", maskInteraction).Add("material", material);
}

const Material& Renderer::DefaultMaterial() const
{
    static const Material plain;
    return plain;
}

void Renderer::Submit(DrawList& list)
{
    if (!list.Sees(Owner().layer))
        return;
    DrawCall call;
    call.material = material ? material.get() : &DefaultMaterial();
    call.transform = GetTransform().LocalToWorld();
    if (maskInteraction != SpriteMaskInteraction::None)
        call.maskUse = maskInteraction == SpriteMaskInteraction::InsideMask ? MaskUse::InsideSpriteMask
                                                                            : MaskUse::OutsideSpriteMask;
    Describe(call, *list.GetCamera());

    // Chosen after Describe, which may change the mask use. Sprite masks come first at INT_MIN,
    // opaque things next at INT_MIN + 1, and the rest by sortingOrder.
    int order = call.material->Blend() == BlendMode::Opaque ? INT_MIN + 1 : sortingOrder;
    if (call.maskUse == MaskUse::AddToSpriteMask)
        order = INT_MIN;
    list.BeginGroup(order, GetTransform().Position());
    list.Add(call);
}

} // namespace Engine
