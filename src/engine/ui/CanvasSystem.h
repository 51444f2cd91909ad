#pragma once

#include "engine/ui/CanvasBatch.h"
#include "engine/ui/PointerEvent.h"

#include <functional>

namespace Engine
{

class Canvas;

/// Keeps all canvases ready to be drawn and hit. It does only the work that changes have asked for, so a screen that
/// stands still costs next to nothing. Main thread only.
class CanvasSystem final : private DrawSource
{
public:
    /// What is shown, its order, or what it inherits may have changed.
    static void MarkTreeDirty();

    /// The graphic's mesh is made in the next update.
    static void Schedule(Graphic& graphic);

    /// Fits the root canvases to the screen, makes the dirty meshes and joins them. It runs before each drawing.
    static void Update();

    /// Offers the graphics at a screen point to `take`, the topmost first, until that answers false.
    static void Raycast(Vector2 screenPoint, const std::function<bool(const RaycastHit&)>& take);

private:
    /// A canvas with a place of its own in the drawing order.
    struct Layer
    {
        Ref<Canvas> canvas;
        Ref<Canvas> root;
        std::size_t treeOrder;
    };

    /// What an object inherits from those above it.
    struct Scope
    {
        Canvas* canvas = nullptr;
        Canvas* root = nullptr;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    CanvasSystem() { StartDrawing(); }
    static CanvasSystem& Get();

    void PrepareToDraw() override { Update(); }
    void Submit(DrawList& list) override;

    void Arrange();
    void ListGraphicsIfDirty();
    void Visit(const SceneObject& object, Scope scope);
    void BuildMeshes();

    bool m_treeDirty = false;
    std::vector<Layer> m_layers;
    std::vector<Ref<Graphic>> m_scheduled;
};

} // namespace Engine
