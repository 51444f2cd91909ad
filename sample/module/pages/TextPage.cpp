/*
 * Fills the text widgets from localized strings and answers a tap on the group link. The base
 * calls ShowTexts on opening and on a change of language; OnJoinGroup replaces the story with a
 * message. Both go through Tell, which restarts the story widget.
 */
#include "LocalizedPage.h"
#include "shell/localisation/Localization.h"
#include "shell/ui/LoopText.h"
#include "shell/ui/TrendsText.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Each of the text widgets, in each language.
class TextPage : public LocalizedPage
{
    void Open() override
    {
        LocalizedPage::Open();
        GMNotification::AddNotification(GMEventID::JoinQQ, {this, &TextPage::OnJoinGroup});
    }

    void Close() override
    {
        LocalizedPage::Close();
        GMNotification::RemoveNotification(GMEventID::JoinQQ, {this, &TextPage::OnJoinGroup});
    }

    void ShowTexts() override
    {
        Find<Text>("Link")->SetText(Localization::GetString("Sample_Link"));
        Find<Text>("Columns")->SetText(Localization::GetString("Sample_Columns"));
        Find<LoopText>("News")->SetText(Localization::GetString("Sample_News"), 120, 1300);
        Tell(Localization::GetString("Sample_Story"));
    }

    void OnJoinGroup(const std::any&, const Framework::GameEventArgs& e) const
    {
        // The cast to GMEventArgs is unchecked, so senders of this event must use that type. Their
        // user data must hold a std::string exactly; for another type, any_cast throws.
        const auto group = std::any_cast<std::string>(static_cast<const GMEventArgs&>(e).UserData);
        Tell(Localization::StrFormat("Sample_Joined", group));
    }

    void Tell(const std::string& text) const
    {
        const Ref<TrendsText> story = Find<TrendsText>("Story");
        // Ends a text that is still playing before the next one starts.
        story->Stop();
        story->Play(text);
    }
};

const PageEntry<TextPage> s_textPage("TextPage", "Texts");

} // namespace Zulmar::Hotfix
