/*
 * Switches between panels so that the one it showed last is hidden before the next appears. The
 * space key and the step methods change a running index, which StepBy turns into a panel number
 * for SetActivePanel.
 */
#include "shell/ui/NavManager.h"

#include "engine/input/Input.h"
#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(NavManager);

void NavManager::SetActivePanel(int panelIndex)
{
    if (panelIndex < 0 || panelIndex >= std::ssize(panels))
        return;
    const Ref<SceneObject> next = panels[panelIndex];
    if (currentPanel)
        currentPanel->SetActive(false);
    // An empty entry is taken too: the old panel is hidden and none is shown.
    currentPanel = next;
    if (next)
        next->SetActive(true);
}

void NavManager::DeclareFields(Fields& fields)
{
    fields.Add("panels", panels);
}

void NavManager::OnFrame()
{
    if (Input::WentDown(Key::Space))
        NextPanel();
}

void NavManager::StepBy(int step)
{
    index += step;
    if (const int count = static_cast<int>(panels.size()); count > 0)
        SetActivePanel((index % count + count) % count);
}

} // namespace Zulmar
