/*
 * Prepares a form and moves the sorting orders of its contents as one block. OnInit has to come
 * first: it makes the canvas that Depth reads and fills the lists that SetAllCanvasDepth works on.
 * Each list of components is paired by index with a list of recorded orders. Every move starts
 * from those records and not from the present orders, so repeated calls do not add up.
 */
#include "shell/ui/UIFormBase.h"

#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <limits>

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr int HighestParticleDepth = 100;

// Shared by the whole program until the hook below lets it go.
std::shared_ptr<Font> s_MainFont;
const RestartHook s_forgetMainFont([] { s_MainFont.reset(); });

template <class T>
void RecordDepths(const SceneObject& form, std::vector<Ref<T>>& components, std::vector<int>& depths)
{
    components = form.GetComponentsInChildren<T>(true);
    depths.clear();
    for (const Ref<T>& component : components)
        depths.push_back(component->sortingOrder);
}

/// Answers the highest order that it gave. The sums wrap around.
template <class T>
int ShiftDepths(const std::vector<Ref<T>>& components, const std::vector<int>& depths, std::uint32_t offset)
{
    // A list with nothing to move answers the lowest int, which loses against the other lists when
    // SetAllCanvasDepth takes the maximum.
    int highest = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < std::min(components.size(), depths.size()); ++i)
        if (components[i])
        {
            // Unsigned sums also carry an offset below zero: moving a block from 500 to 200 wraps
            // the offset round, and 510 still becomes 210.
            components[i]->sortingOrder = static_cast<int>(offset + static_cast<std::uint32_t>(depths[i]));
            highest = std::max(highest, components[i]->sortingOrder);
        }
    return highest;
}

} // namespace

void UIFormBase::SetMainFont(std::shared_ptr<Font> mainFont)
{
    if (!mainFont)
    {
        Log::Error("Main font is invalid.");
        return;
    }
    s_MainFont = std::move(mainFont);

    const Ref<SceneObject> warmUp = SceneObject::Create("Main font");
    warmUp->AddComponent<Text>()->SetFont(s_MainFont);
    warmUp->DestroyNow();
}

void UIFormBase::OnInit(const std::any& userData)
{
    FormLogic::OnInit(userData);
    SceneObject& form = Owner();

    // The canvas is added before the lists are taken, so the form's own canvas is recorded and
    // moves with the rest.
    m_CachedCanvas = form.GetOrAddComponent<Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    OriginalDepth = MaxDepth = Depth();

    RecordDepths(form, AllCanvas, AllCanvasOriginalDepth);
    RecordDepths(form, AllParticleSystemRenderers, AllParticleSystemRenderersOriginalDepth);
    // Only the record is capped. A renderer at 250 keeps that order until SetAllCanvasDepth first
    // moves it, and then counts as 100.
    for (int& depth : AllParticleSystemRenderersOriginalDepth)
        depth = std::min(depth, HighestParticleDepth);
    RecordDepths(form, AllSpriteRenderers, AllSpriteRenderersOriginalDepth);

    m_CanvasGroup = form.GetOrAddComponent<CanvasGroup>();
    form.GetOrAddComponent<UiRect>()->Stretch();
    form.GetOrAddComponent<UiRaycaster>();
}

void UIFormBase::OnOpen(const std::any& userData)
{
    FormLogic::OnOpen(userData);
    GetTransform().SetLocalPosition({Vector2(GetTransform().LocalPosition()), 0});
    // Anchors in the parent's corners with no extra size make the form fill its parent, whatever
    // its size was before.
    Owner().GetRect()->SetAnchors({0, 0}, {1, 1});
    Owner().GetRect()->SetSizeDelta({0, 0});
}

int UIFormBase::Depth() const
{
    return m_CachedCanvas->sortingOrder;
}

void UIFormBase::SetAllCanvasDepth(int DepthBeginValue)
{
    const int lowest =
        AllCanvasOriginalDepth.empty() ? std::numeric_limits<int>::max() : std::ranges::min(AllCanvasOriginalDepth);
    // Canvases recorded at 0 and 10 and particles at 5, begun at 300, get 300, 310 and 305, so
    // MaxDepth is 310. MinDepth is the start and not always the lowest order: a sprite recorded
    // below the lowest canvas stays below it.
    const std::uint32_t offset = static_cast<std::uint32_t>(DepthBeginValue) - static_cast<std::uint32_t>(lowest);
    MinDepth = DepthBeginValue;
    MaxDepth = std::max({ShiftDepths(AllCanvas, AllCanvasOriginalDepth, offset),
                         ShiftDepths(AllParticleSystemRenderers, AllParticleSystemRenderersOriginalDepth, offset),
                         ShiftDepths(AllSpriteRenderers, AllSpriteRenderersOriginalDepth, offset)});
}

} // namespace Zulmar
