#pragma once

#include "engine/scene/BoxCollider.h"

namespace Engine
{

/// Keeps the view of the VirtualCamera on its object inside a box. The camera's transform is left alone: the
/// correction shows in its state.
class Confiner final : public SceneComponent
{
public:
    /// The shortest move that takes a world position into the volume. Zero inside it, and without one.
    Vector3 CorrectionFor(Vector3 position) const;

    void DeclareFields(Fields& fields) override;

    Ref<BoxCollider> volume;
};

} // namespace Engine
