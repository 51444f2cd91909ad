#pragma once

#include "engine/animation/ArmatureState.h"
#include "engine/base/Signal.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <map>

namespace Engine
{

/// Draws a flat figure of bones in its object's x-y plane, in one call, and animates it in game time.
///
///     armature->Play("Walk", {.group = "legs"});
///     armature->Play("Wave", {.fadeInTime = 0.2f, .layer = 1});
///
/// An animation moves only the bones that it has tracks for. Those on one layer share such a bone by their weights,
/// and a higher layer covers the lower ones. Events come in the armature's step, never inside Play.
class Armature final : public Renderer
{
public:
    using EventSignal = Signal<void(std::string_view type, const ArmatureEvent& event)>;

    /// Fades `animation` in, and over the same time fades out all others of its layer and group. Throws when there
    /// is none of that name.
    std::shared_ptr<ArmatureState> Play(std::string_view animation, const ArmaturePlay& how = {});

    /// The latest state of that animation that nothing has replaced, or empty.
    std::shared_ptr<ArmatureState> FindState(std::string_view animation) const;

    /// The listeners of one of the types in ArmatureEvent.
    EventSignal& On(std::string_view type) { return m_listeners[std::string(type)]; }

    void DeclareFields(Fields& fields) override;

private:
    void OnFrame() override;
    void Describe(DrawCall& call, const Camera& camera) override;
    /// What the states add to a bone: x, y, rotation, and the scale factor less one.
    Vector4 BlendedOffset(int bone) const;
    void BuildMesh();

    std::shared_ptr<ArmatureData> m_data;
    std::vector<std::shared_ptr<ArmatureState>> m_states; // By layer, then by age.
    std::map<std::string, EventSignal> m_listeners;
    std::vector<Matrix4> m_poses;
    Mesh m_mesh;
    bool m_meshIsStale = true;
};

} // namespace Engine
