#pragma once

#include "engine/cameras/Lens.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// What a virtual camera would show, in the world.
struct Viewpoint
{
    Vector3 FinalPosition() const { return position + correction; }

    Vector3 position;
    Vector3 correction; ///< From the confiner; exactly zero when it had nothing to do.
    Quaternion rotation;
    Lens lens;
};

/// A pose and a lens that draw nothing themselves: a CameraBrain moves its real camera there.
class VirtualCamera final : public SceneComponent
{
public:
    /// Of those that are enabled, the one that was enabled last; empty when there is none.
    static Ref<VirtualCamera> Foremost();

    /// Takes the state afresh from the transform, the lens and the Confiner on this object.
    const Viewpoint& Evaluate();

    /// As it was last evaluated, which for the camera that a brain follows was in the last late step.
    const Viewpoint& State() const { return m_state; }

    void DeclareFields(Fields& fields) override;

    Lens lens;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Viewpoint m_state;
};

} // namespace Engine
