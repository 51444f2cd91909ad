#pragma once

#include "engine/render/LineRenderer.h"

namespace Zulmar
{

/// Stretches every line renderer on and below its object between two points of the world.
class Beam : public Engine::SceneComponent
{
public:
    /// Also activates the two particle objects, and puts them at the ends.
    void Set(Engine::Vector3 start, Engine::Vector3 end);

    /// Empties the lines. The particle objects stay as they are.
    void Dispose();

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> startPartcle;
    Engine::Ref<Engine::SceneObject> endPartcle;

    /// Drawn at its first frame.
    Engine::Vector3 startPos;
    Engine::Vector3 endPos{0, 0, 10};

private:
    void OnWake() override;
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::LineRenderer>> lineRenderers;
};

} // namespace Zulmar
