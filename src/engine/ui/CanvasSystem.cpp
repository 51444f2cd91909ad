/*
 * Turns the scene tree into layers, one for each canvas with its own place in the order, and keeps
 * their batches current. Changes only raise m_treeDirty or add to m_scheduled; the work waits for
 * the next Update or Raycast. Both first fit the root canvases, which needs a current list and may
 * dirty it again. Update then builds the scheduled meshes, relists if needed and joins the
 * batches, while Raycast sorts the layers and walks them and their entries from the last drawn to
 * the first.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <tuple>

namespace Engine
{
namespace
{

Rect Overlap(const Rect& a, const Rect& b)
{
    // Boxes that lie apart give an empty one instead of a negative size: 0 to 10 and 20 to 30 give
    // 20 to 20.
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool TakesPointerAt(Canvas& canvas, Ref<Camera> camera, Vector2 screenPoint)
{
    const UiRaycaster* const raycaster = canvas.Owner().FindComponent<UiRaycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled())
        return false;
    return !camera || (camera->IsActiveAndEnabled() && camera->PixelRect().Contains(screenPoint));
}

bool IsOnRay(const CanvasBatch::Entry& entry, const Ray& ray)
{
    const Graphic* const graphic = entry.graphic.Get();
    if (!graphic || !graphic->raycastTarget)
        return false;
    const std::optional<Vector2> local = RectUtility::Intersect(graphic->GetTransform(), ray);
    // The whole rectangle catches the pointer, whatever the mesh shows there. The clip is a box in
    // the world, so the local point is taken back there first.
    return local && graphic->GetRect().LocalRect().Contains(*local) &&
           (!entry.clip || entry.clip->Contains(graphic->GetTransform().TransformPoint({*local, 0})));
}

bool PassesFilters(Ref<SceneObject> object, Vector2 screenPoint, Ref<Camera> camera)
{
    bool passes = true;
    // A filter may destroy the object or its components, so the object and the count are looked up
    // anew after each call. The first refusal ends the walk.
    for (; object && passes; object = object ? object->Parent() : nullptr)
        for (std::size_t i = 0; object && passes && i < object->Components().size(); ++i)
        {
            SceneComponent& component = *object->Components()[i];
            if (auto* const filter = dynamic_cast<RaycastFilter*>(&component); filter && component.IsActiveAndEnabled())
                component.Guard([&] { passes = filter->IsRaycastLocationValid(screenPoint, camera); });
        }
    return passes;
}

} // namespace

void CanvasSystem::MarkTreeDirty()
{
    Get().m_treeDirty = true;
}

void CanvasSystem::Schedule(Graphic& graphic)
{
    Get().m_scheduled.emplace_back(&graphic);
}

void CanvasSystem::Update()
{
    CanvasSystem& system = Get();
    system.Arrange();
    system.BuildMeshes();
    system.ListGraphicsIfDirty();
    for (const Layer& layer : system.m_layers)
        layer.canvas->m_batch.Update(layer.root->GetTransform().Position().z);
}

void CanvasSystem::Raycast(Vector2 screenPoint, const std::function<bool(const RaycastHit&)>& take)
{
    CanvasSystem& system = Get();
    system.Arrange();
    const auto drawingOrder = [](const Layer& layer)
    {
        const Camera* const camera = layer.root->camera.Get();
        const float distance = camera ? layer.root->planeDistance : 0;
        // Sorts from the bottom to the top: canvases with a camera come before overlays, then
        // camera depth, sorting order and distance decide. Distance is negated so that the nearer
        // plane comes last: 100 and 50 become -100 and -50. Tree order settles ties and survives
        // earlier sorts, because each layer stores it.
        return std::tuple(!camera, camera ? camera->depth : 0, layer.canvas->sortingOrder, -distance, layer.treeOrder);
    };
    std::ranges::sort(system.m_layers, {}, drawingOrder);

    // A filter may change the scene, so nothing is held across a call to one.
    for (std::size_t place = system.m_layers.size(); place > 0 && place <= system.m_layers.size(); --place)
    {
        // A copy, because a filter or `take` may cause m_layers to be rebuilt.
        const Layer layer = system.m_layers[place - 1];
        if (!layer.canvas || !TakesPointerAt(*layer.canvas, layer.root->camera, screenPoint))
            continue;
        const Ref<Camera> camera = layer.root->camera;
        const Ray ray = RectUtility::ScreenRay(screenPoint, camera);
        const std::vector<CanvasBatch::Entry>& entries = layer.canvas->m_batch.Entries();
        for (std::size_t i = entries.size(); i > 0 && i <= entries.size(); --i)
        {
            if (!IsOnRay(entries[i - 1], ray))
                continue;
            const RaycastHit hit{&entries[i - 1].graphic->Owner(), camera};
            // A graphic that its filters refuse lets the ray through to the next one below,
            // without asking `take`.
            if (PassesFilters(hit.object, screenPoint, camera) && !take(hit))
                return;
        }
    }
}

CanvasSystem& CanvasSystem::Get()
{
    static CanvasSystem system;
    return system;
}

void CanvasSystem::Submit(DrawList& list)
{
    // An overlay has no camera and so goes only to a list without one.
    for (const Layer& layer : m_layers)
        if (layer.canvas && layer.root->camera.Get() == list.GetCamera())
        {
            list.BeginGroup(layer.canvas->sortingOrder, layer.root->GetTransform().Position());
            layer.canvas->m_batch.Submit(list);
        }
}

void CanvasSystem::Arrange()
{
    ListGraphicsIfDirty();
    for (const Layer& layer : m_layers)
        if (layer.canvas == layer.root)
            layer.root->FitToScreen();
    ListGraphicsIfDirty(); // Fitting may have moved a mask.
}

void CanvasSystem::ListGraphicsIfDirty()
{
    // Cleared before the walk, so that a mark made during it counts for the next call.
    if (!std::exchange(m_treeDirty, false))
        return;
    m_layers.clear();
    for (const auto& root : Scene::Roots())
        Visit(*root, {});
    for (const Layer& layer : m_layers)
        layer.canvas->m_batch.EndEntries();
}

// The scope is passed by value, so what one branch inherits never reaches its siblings. Parents
// are listed before their children and are thus drawn beneath them.
void CanvasSystem::Visit(const SceneObject& object, Scope scope)
{
    if (!object.ActiveInHierarchy())
        return;
    Canvas* canvas = nullptr;
    UiMask* mask = nullptr;
    Graphic* graphic = nullptr;
    for (const auto& component : object.Components())
    {
        // The rectangle is no UiElement, so it is passed over without the cost of a cast.
        auto* const element =
            component.get() == object.GetRect().Get() ? nullptr : dynamic_cast<UiElement*>(component.get());
        if (!element)
            continue;
        // A canvas is noted even when disabled, because it then hides the whole branch. Other
        // disabled elements just have no effect.
        if (element->m_role == UiElement::Role::Canvas)
            canvas = static_cast<Canvas*>(element);
        else if (!element->IsActiveAndEnabled())
            continue;
        else if (element->m_role == UiElement::Role::Group)
            scope.alpha *= Clamp01(static_cast<CanvasGroup*>(element)->Alpha());
        else if (element->m_role == UiElement::Role::Mask)
            mask = static_cast<UiMask*>(element);
        else
            graphic = static_cast<Graphic*>(element);
    }

    if (canvas && !canvas->IsActiveAndEnabled())
        return;
    if (canvas && (!scope.root || canvas->OverrideSorting()))
    {
        // A layer of its own keeps the fade from above but drops the clip, so masks above it don't
        // cut it. A nested canvas that doesn't override sorting skips this, and its graphics join
        // the batch above.
        scope = {canvas, scope.root ? scope.root : canvas, scope.alpha, std::nullopt};
        m_layers.push_back({canvas, scope.root, m_layers.size()});
        canvas->m_batch.BeginEntries();
    }
    // Follows the canvas step, so that a mask beside a canvas still clips it. It also clips the
    // graphic on its own object.
    if (mask)
        scope.clip = scope.clip ? Overlap(*scope.clip, mask->WorldBox()) : mask->WorldBox();
    if (graphic && scope.canvas)
    {
        // It may have changed while it stood in another canvas, or in none.
        if (std::exchange(graphic->m_drawnBy, scope.canvas).Get() != scope.canvas)
            scope.canvas->m_batch.MarkDirty();
        scope.canvas->m_batch.AddEntry({graphic, scope.alpha, scope.clip});
    }
    for (const auto& child : object.Children())
        Visit(*child, scope);
}

void CanvasSystem::BuildMeshes()
{
    // One mesh may dirty others, as when a font's texture grows. Two that keep dirtying each other wait a frame.
    constexpr int MostRounds = 4;
    for (int round = 0; round < MostRounds && !m_scheduled.empty(); ++round)
    {
        // Building a mesh may schedule others, which land behind `count` and wait for the next
        // round. With 3 scheduled and one added meanwhile, 3 are built and erased, and the fourth
        // is left at the front.
        const std::size_t count = m_scheduled.size();
        for (std::size_t i = 0; i < count && i < m_scheduled.size(); ++i)
            if (Graphic* const graphic = m_scheduled[i].Get(); graphic && graphic->IsActiveAndEnabled())
                graphic->BuiltMesh();
        m_scheduled.erase(m_scheduled.begin(), m_scheduled.begin() + std::min(count, m_scheduled.size()));
    }
}

} // namespace Engine
