#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace Engine
{

class Camera;

/// What a draw has to do with masks. A mask's shape is wherever its draw is not transparent; it adds no colour.
enum class MaskUse
{
    None,
    AddToSpriteMask,
    InsideSpriteMask,
    OutsideSpriteMask
};

/// One call to the GPU. It only points at its parts, which must last until the frame is drawn.
struct DrawCall
{
    static constexpr std::uint32_t AllIndices = UINT32_MAX;

    const Mesh* mesh = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = AllIndices;

    const Material* material = nullptr; ///< None is the plain shader with alpha blending.
    const Texture* texture = nullptr;   ///< None is the material's "mainTexture", or white.
    Color tint;                         ///< Multiplies the vertex colours.
    Vector4 uvRect{0, 0, 1, 1};         ///< Where the mesh's UVs (0, 0) and (1, 1) lie in the texture.

    Matrix4 transform; ///< From the mesh into the world.

    /// The transform leads into the viewport instead, from (0, 0) to (1, 1), in front of everything solid.
    bool inViewport = false;

    /// Nothing is drawn outside this rectangle, which lies in the world at the z of the transform's origin.
    std::optional<Rect> clip;

    MaskUse maskUse = MaskUse::None;

    bool operator==(const DrawCall&) const = default;
};

/// What one camera draws. Draws come in groups: lower sorting orders first, among equal ones the farthest first,
/// and otherwise as they were added.
class DrawList
{
public:
    /// Nothing for the overlay, which is drawn after all cameras and whose world is the screen in pixels.
    const Camera* GetCamera() const { return m_camera; }

    /// Whether the camera draws this layer. Never true for the overlay.
    bool Sees(int layer) const;

    /// `position` is in the world, and gives the group's distance.
    void BeginGroup(int sortingOrder, Vector3 position);
    void Add(const DrawCall& call);

    /// Asks every DrawSource, and leaves their draws in order. It allocates only to grow.
    void Collect(const Camera* camera);
    const std::vector<DrawCall>& Calls() const { return m_sorted; }

private:
    struct Group
    {
        int sortingOrder;
        float distance;
        std::size_t first;
        std::size_t end;
    };

    const Camera* m_camera = nullptr;
    Matrix4 m_view;
    std::vector<Group> m_groups;
    std::vector<DrawCall> m_added;
    std::vector<DrawCall> m_sorted;
};

/// Anything that is drawn: a canvas, a renderer, a video on a camera. Main thread only.
///
/// Frames that nobody looks at are not drawn, so nothing but the picture may depend on Submit being called.
class DrawSource
{
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    /// Called for each camera and for the overlay. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

    /// Runs before anything is drawn, also for a capture in the middle of a frame: for what is rebuilt on demand.
    virtual void PrepareToDraw() {}

    static void PrepareAll();

protected:
    virtual ~DrawSource() { StopDrawing(); }

    /// As a rule in OnEnabled and OnDisabled. Calling either twice is fine.
    void StartDrawing();
    void StopDrawing();

private:
    friend class DrawList;

    std::size_t m_place = SIZE_MAX;
};

} // namespace Engine
