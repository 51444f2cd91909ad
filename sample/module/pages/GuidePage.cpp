/*
 * Steps through tutorial panels with two buttons and reports taps on the controls beneath them.
 * The buttons tell the NavManager to move, while OnUpdate watches its current panel and refreshes
 * the circle's mask when that panel comes up.
 */
#include "../Page.h"
#include "engine/ui/Text.h"
#include "shell/ui/CircleGuidanceController.h"
#include "shell/ui/NavManager.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// The three tutorial covers, one after another, over some buttons and two circle images.
class GuidePage : public Page
{
    void Init() override
    {
        for (const std::string name : {"Build", "March", "Trade", "Disc", "Ring"})
            OnClick(name, [this, name] { Find<Text>("Status")->SetText(name + " was tapped"); });
        OnClick("Previous", [this] { Find<NavManager>("")->PrevPanel(); });
        OnClick("Next", [this] { Find<NavManager>("")->NextPanel(); });
        Find<CircleGuidanceController>("Circle")->canvas = Find<Canvas>("");
    }

    void OnUpdate(float, float) override
    {
        const Ref<SceneObject> panel = Find<NavManager>("")->currentPanel;
        // The exchange stores the new panel and yields the old one, so the mask is refreshed once
        // on arrival and not on each frame the panel stays.
        if (std::exchange(m_shown, panel) != panel && panel == Find("Circle"))
            Find<CircleGuidanceController>("Circle")->RefreshMask();
    }

    Ref<SceneObject> m_shown;
};

const PageEntry<GuidePage> s_guidePage("GuidePage", "Guide");

} // namespace Zulmar::Hotfix
