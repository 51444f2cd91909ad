/*
 * Keeps one canvas's graphics in drawing order and joins their meshes into one. A listing runs
 * from BeginEntries through AddEntry to EndEntries and sets m_dirty only where it differs from the
 * last. Update then rebuilds the mesh and its runs, and Submit turns each run into a draw call.
 * Vertices are stored relative to m_planeZ, which Submit adds back through the transform.
 */
#include "engine/ui/CanvasBatch.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

#include <algorithm>

namespace Engine
{

void CanvasBatch::AddEntry(const Entry& entry)
{
    if (m_listed == m_entries.size())
        m_entries.emplace_back();
    // Overwrites the slot and compares with what stood there. A slot just added holds an empty
    // entry, so a longer list shows as a change here, and a shorter one in EndEntries.
    m_dirty |= std::exchange(m_entries[m_listed++], entry) != entry;
}

void CanvasBatch::EndEntries()
{
    m_dirty |= m_listed != m_entries.size();
    m_entries.resize(m_listed);
}

void CanvasBatch::Update(float planeZ)
{
    if (!std::exchange(m_dirty, false))
        return;
    m_planeZ = planeZ;
    m_mesh.Clear();
    m_runs.clear();
    std::vector<Vertex>& vertices = m_mesh.EditVertices();
    std::vector<std::uint32_t>& indices = m_mesh.EditIndices();
    for (const Entry& entry : m_entries)
        if (entry.graphic && IsSeen(entry))
            Append(entry, vertices, indices);
}

void CanvasBatch::Submit(DrawList& list) const
{
    DrawCall call{.mesh = &m_mesh};
    call.transform[3].z = m_planeZ;
    for (const Run& run : m_runs)
    {
        call.firstIndex = run.firstIndex;
        call.indexCount = run.indexCount;
        call.material = run.material.get();
        call.texture = run.texture.get();
        call.clip = run.clip;
        list.Add(call);
    }
}

bool CanvasBatch::IsSeen(const Entry& entry)
{
    const Graphic& graphic = *entry.graphic;
    if (entry.alpha * graphic.Tint().a <= 0 || graphic.m_mesh.indices.empty())
        return false;
    // Invisible graphics that only catch the pointer are common, and often as large as the screen.
    const auto isClear = [](const Vertex& vertex) { return vertex.color.a <= 0; };
    // A graphic with a material stays, since that may draw something whatever the vertex colours
    // are.
    if (!graphic.GetMaterial() && std::ranges::all_of(graphic.m_mesh.vertices, isClear))
        return false;
    if (!entry.clip)
        return true;
    const Rect box = RectUtility::WorldBox(graphic.GetTransform(), graphic.m_meshBox);
    const Vector2 overlap = glm::min(box.Max(), entry.clip->Max()) - glm::max(box.Min(), entry.clip->Min());
    // Boxes that merely touch overlap by 0 and count as unseen.
    return overlap.x > 0 && overlap.y > 0;
}

void CanvasBatch::Append(const Entry& entry, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices)
{
    const Graphic& graphic = *entry.graphic;
    std::shared_ptr<Texture> texture = graphic.MainTexture();
    // Only the last run can be extended, or the drawing order would change: textures A, A, B, A
    // make three runs.
    if (m_runs.empty() || m_runs.back().material != graphic.GetMaterial() || m_runs.back().texture != texture ||
        m_runs.back().clip != entry.clip)
        m_runs.push_back(
            {graphic.GetMaterial(), std::move(texture), entry.clip, static_cast<std::uint32_t>(indices.size()), 0});

    Matrix4 toPlane = graphic.GetTransform().LocalToWorld();
    toPlane[3].z -= m_planeZ;
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * entry.alpha);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : graphic.m_mesh.vertices)
        vertices.push_back({TransformPoint(toPlane, vertex.position), vertex.color * tint, vertex.uv});
    // Each mesh counts its vertices from 0: after 4 joined vertices, its index 2 becomes 6.
    for (const std::uint32_t index : graphic.m_mesh.indices)
        indices.push_back(first + index);
    m_runs.back().indexCount += graphic.m_mesh.indices.size();
}

} // namespace Engine
