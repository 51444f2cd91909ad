#pragma once

#include "engine/scene/SceneObject.h"

namespace Zulmar
{

/// Shows one of its panels at a time, beginning with the first. The space key steps on. It hides only the panel that
/// it showed itself, so the others should start inactive.
class NavManager : public Engine::SceneComponent
{
public:
    /// Leaves `index` alone. A number that is no panel's changes nothing.
    void SetActivePanel(int panelIndex);

    /// These wrap round.
    void NextPanel() { StepBy(1); }
    void PrevPanel() { StepBy(-1); }

    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::SceneObject>> panels;
    Engine::Ref<Engine::SceneObject> currentPanel;
    int index = 0; ///< Steps forward less steps back.

protected:
    void OnFirstFrame() override { SetActivePanel(0); }

private:
    void OnFrame() override;
    void StepBy(int step);
};

} // namespace Zulmar
