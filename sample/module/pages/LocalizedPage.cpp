/*
 * Builds a row of language buttons and keeps a page's texts in step with the language. A button
 * changes the language, and the notification that Open subscribed to then leads to ShowTexts.
 */
#include "LocalizedPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/localisation/LocalizationData.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

void LocalizedPage::Init()
{
    constexpr float Pitch = 260;
    // Centres the row: three languages start at -260 * 2 / 2 = -260 and continue at 0 and 260.
    Vector2 place(-Pitch * static_cast<float>(LocalizationData::languageDic.size() - 1) / 2, 100);
    for (const LocalizationData::LanguageItemInfo& language : LocalizationData::languageDic)
    {
        const Ref<SceneObject> button = Find("Header/Back")->Clone(&Form().Owner());
        button->GetRect()->SetAnchors({0.5f, 0}, {0.5f, 0});
        button->GetRect()->SetPivot({0.5f, 0.5f});
        button->GetRect()->SetAnchoredPosition(place);
        button->GetComponentInChildren<Text>()->SetText(language.showName);
        button->GetComponent<Button>()->onClick.Add([key = language.key] { LocalizationData::ChangeLanguage(key); });
        place.x += Pitch;
    }
}

void LocalizedPage::Open()
{
    GMNotification::AddNotification(GMEventID::LocalizationLanguageChange, {this, &LocalizedPage::OnLanguageChange});
    // Catches up with any change of language made while the page was closed and not subscribed.
    ShowTexts();
}

void LocalizedPage::Close()
{
    // Must name the same event and method as Open does, or the subscription would outlast the
    // closing.
    GMNotification::RemoveNotification(GMEventID::LocalizationLanguageChange, {this, &LocalizedPage::OnLanguageChange});
}

} // namespace Zulmar::Hotfix
