/*
 * Plays animations on a skeleton figure from two buttons and writes the events it reports into the
 * status line. Init does all the wiring once, and from then on ShowEvent is called back for the
 * three subscribed event types.
 */
#include "../Page.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "shell/ui/SkeletonAnimationBind.h"
#include "shell/ui/UIUtils.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Picture filters, a video, particles among the UI, and a figure of bones.
class EffectsPage : public Page
{
    void Init() override
    {
        const Ref<SkeletonAnimationBind> figure = Find<SkeletonAnimationBind>("Figure");
        // One order above the form's own depth: at depth 100 the figure sorts at 101.
        figure->SetSortingOrder(Form().Depth() + 1);
        for (const char* type : {"start", "frameEvent", "complete"})
            figure->AddDBEventListener(type, {this, &EffectsPage::ShowEvent});
        for (const char* name : {"Walk", "Wave"})
            OnClick(name, [figure, name] { figure->PlayAnimation(name); });
        // Follows the subscriptions, so that the events of this first animation find their
        // listener.
        figure->PlayAnimation("Walk");
    }

    void ShowEvent(std::string_view type, const std::string& name) const
    {
        Find<Text>("Status")->SetText(Format("{0}: {1}", type, name));
        UIUtils::ReplaceColorInText(Find<Text>("Status"), type == "complete" ? "#73ffb3" : "white");
    }
};

const PageEntry<EffectsPage> s_effectsPage("EffectsPage", "Effects");

} // namespace Zulmar::Hotfix
