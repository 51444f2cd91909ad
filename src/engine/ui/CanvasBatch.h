#pragma once

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace Engine
{

class Graphic;

/// The graphics of one canvas in drawing order, and their meshes joined into one in the world. Neighbours with the
/// same material, texture and mask share a draw call.
class CanvasBatch
{
public:
    /// A graphic with what it inherits from the groups and masks above it.
    struct Entry
    {
        Ref<Graphic> graphic;
        float alpha = 1;
        std::optional<Rect> clip;

        bool operator==(const Entry&) const = default;
    };

    const std::vector<Entry>& Entries() const { return m_entries; }

    /// Listing the same entries again costs no joining.
    void BeginEntries() { m_listed = 0; }
    void AddEntry(const Entry& entry);
    void EndEntries();

    void MarkDirty() { m_dirty = true; }

    /// Joins the meshes if anything has changed. `planeZ` is the canvas's z in the world.
    void Update(float planeZ);

    void Submit(DrawList& list) const;

private:
    struct Run
    {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    static bool IsSeen(const Entry& entry);
    void Append(const Entry& entry, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);

    std::vector<Entry> m_entries;
    std::size_t m_listed = 0;
    bool m_dirty = true;
    float m_planeZ = 0;
    Mesh m_mesh;
    std::vector<Run> m_runs;
};

} // namespace Engine
