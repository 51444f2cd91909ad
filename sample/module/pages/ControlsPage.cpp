/*
 * Counts the clicks on two buttons and shows the total in the chosen language. A click runs
 * through CountClick to ShowTexts, which the base also calls on opening and after a change of
 * language, so the total is rewritten in all three cases.
 */
#include "LocalizedPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/localisation/Localization.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// The extended buttons and toggle, with a count of the clicks that get through.
class ControlsPage : public LocalizedPage
{
    void Init() override
    {
        LocalizedPage::Init();
        for (const char* name : {"Slow", "Quick"})
        {
            OnClick(name, {this, &ControlsPage::CountClick});
            // The toggle reports the locked state, so the value is negated: true makes both
            // buttons ignore input.
            Find<Toggle>("Lock")->onValueChanged.Add([button = Find<Button>(name)](bool locked)
                                                     { button->SetInteractable(!locked); });
        }
    }

    void ShowTexts() override { Find<Text>("Status")->SetText(Localization::StrFormat("Sample_Clicks", m_clicks)); }

    void CountClick()
    {
        ++m_clicks;
        ShowTexts();
    }

    // Not reset in Open, so the total survives closing the page.
    int m_clicks = 0;
};

const PageEntry<ControlsPage> s_controlsPage("ControlsPage", "Controls");

} // namespace Zulmar::Hotfix
