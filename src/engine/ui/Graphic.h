#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/UiElement.h"

namespace Engine
{

class Camera;
class Canvas;
class Material;
class Texture;

/// Something drawn in a rectangle of a canvas, over what comes before it in the tree; one to an object. It is a plain
/// rectangle of its colour; a derived class overrides PopulateMesh, and MainTexture if it has one.
///
/// The mesh is kept, and made again only after MarkVerticesDirty: call that whenever something that PopulateMesh
/// reads has changed. A new size, a new colour and being enabled do so already. Moving needs no new mesh.
class Graphic : public UiElement
{
public:
    Graphic() : UiElement(Role::Graphic) {}

    Color GetColor() const { return m_color; }
    void SetColor(Color color);

    /// Multiplies the finished mesh's colours, without making it again. Controls show their state with it.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint);

    /// Empty for the standard one. It is shared: a changed parameter shows at once on all its users.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Empty for plain white. When the answer changes, call MarkBatchDirty or MarkVerticesDirty.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// The mesh is made again before the next drawing. While it is being made, this only raises onVerticesDirty.
    virtual void MarkVerticesDirty();

    /// For the middle of a change to the scene, when no listener may run: MarkVerticesDirty is called only as the
    /// mesh is about to be made.
    void MarkVerticesDirtyLater();

    /// The mesh stays, but is handed to the canvas again.
    void MarkBatchDirty();

    /// The mesh after all effects, made first if it is dirty.
    const MeshBuilder& BuiltMesh();

    /// The nearest canvas on this object or above it.
    Ref<Canvas> GetCanvas() const;

    void DeclareFields(Fields& fields) override;

    /// Whether the pointer hits it. Otherwise it reaches what lies behind.
    bool raycastTarget = true;

    /// Raised by MarkVerticesDirty while the graphic is enabled; for a new size, just before the mesh is made.
    Signal<void()> onVerticesDirty;

protected:
    /// Fills the empty `mesh`.
    virtual void PopulateMesh(MeshBuilder& mesh);

    void OnEnabled() override;
    void OnRectChanged() override;
    void OnTransformChanged() override;

private:
    friend class CanvasBatch;
    friend class CanvasSystem;

    void ScheduleMesh();
    void BuildMesh();

    Color m_color;
    Color m_tint;
    std::shared_ptr<Material> m_material;
    MeshBuilder m_mesh;
    Rect m_meshBox;
    Ref<Canvas> m_drawnBy;
    bool m_verticesDirty = true;
    bool m_markDue = false;
    bool m_building = false;
};

} // namespace Engine
