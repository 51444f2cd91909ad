/*
 * Stores a subtree's fade and pointer switch, which CanvasSystem reads while listing graphics and
 * filtering hits.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/io/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha)
{
    // Compares after clamping, so setting 1.5 over 1 relists nothing.
    if (std::exchange(m_alpha, Clamp01(alpha)) != Clamp01(alpha))
        CanvasSystem::MarkTreeDirty();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, Ref<Camera>)
{
    return blocksRaycasts;
}

void CanvasGroup::DeclareFields(Fields& fields)
{
    fields.Add("alpha", m_alpha).Add("blocksRaycasts", blocksRaycasts);
}

} // namespace Engine
