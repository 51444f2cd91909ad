/*
 * Keeps a graphic's mesh and makes it again only when needed. A mark sets m_verticesDirty and
 * schedules the graphic once; BuiltMesh then runs PopulateMesh and the enabled effects, and marks
 * the batch dirty so that the canvas takes the result. Tint, material and transform mark only the
 * batch, since the mesh does not depend on them.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/ScopeExit.h"
#include "engine/io/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/MeshEffect.h"

namespace Engine
{

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_color, color) != color)
        MarkVerticesDirty();
}

void Graphic::SetTint(Color tint)
{
    if (std::exchange(m_tint, tint) != tint)
        MarkBatchDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    m_material = std::move(material);
    MarkBatchDirty();
}

void Graphic::MarkVerticesDirty()
{
    m_markDue = false;
    ScheduleMesh();
    if (IsActiveAndEnabled())
        Guard([this] { onVerticesDirty(); });
}

void Graphic::MarkVerticesDirtyLater()
{
    m_markDue = true;
    ScheduleMesh();
}

void Graphic::MarkBatchDirty()
{
    if (m_drawnBy)
        m_drawnBy->m_batch.MarkDirty();
}

const MeshBuilder& Graphic::BuiltMesh()
{
    // Nothing tells a disabled graphic of a new size.
    if ((m_verticesDirty || !IsActiveAndEnabled()) && !std::exchange(m_building, true))
    {
        // The flag m_building makes a nested call return the mesh as it stands instead of
        // recursing. Both flags are cleared last, also when the build throws.
        const ScopeExit done([this] { m_building = m_verticesDirty = false; });
        BuildMesh();
        MarkBatchDirty();
    }
    return m_mesh;
}

Ref<Canvas> Graphic::GetCanvas() const
{
    return Owner().GetComponentInParent<Canvas>();
}

void Graphic::DeclareFields(Fields& fields)
{
    fields.Add("color", m_color).Add("material", m_material).Add("raycastTarget", raycastTarget);
}

void Graphic::PopulateMesh(MeshBuilder& mesh)
{
    mesh.AddQuad(GetRect().LocalRect(), m_color);
}

void Graphic::OnEnabled()
{
    UiElement::OnEnabled();
    m_verticesDirty = false; // So that it is scheduled.
    MarkVerticesDirty();
}

void Graphic::OnRectChanged()
{
    MarkVerticesDirtyLater();
}

void Graphic::OnTransformChanged()
{
    MarkBatchDirty();
}

void Graphic::ScheduleMesh()
{
    // A disabled graphic only remembers that it is dirty; OnEnabled schedules it later.
    if (!std::exchange(m_verticesDirty, true) && IsActiveAndEnabled())
        CanvasSystem::Schedule(*this);
}

void Graphic::BuildMesh()
{
    // Catches up on the mark that MarkVerticesDirtyLater put off, so that listeners run before the
    // mesh is filled.
    if (m_markDue)
        Guard([this] { MarkVerticesDirty(); });
    m_mesh.Clear();
    if (!IsAlive()) // A listener has destroyed it.
        return;
    Guard([this] { PopulateMesh(m_mesh); });
    // Goes by index and asks for the size each time, so that no iterator is held should an effect
    // change the component list.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i)
        if (auto* const effect = dynamic_cast<MeshEffect*>(Owner().Components()[i].get()))
            if (effect->IsActiveAndEnabled())
                effect->Guard([&] { effect->ModifyMesh(m_mesh); });
    m_mesh.DropBrokenTriangles();
    m_meshBox = m_mesh.Box();
}

} // namespace Engine
