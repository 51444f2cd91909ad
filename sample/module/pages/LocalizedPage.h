#pragma once

#include "../Page.h"
#include "shell/core/GMNotification.h"

namespace Zulmar::Hotfix
{

/// A page with a button for each language along its foot. An override calls its base.
class LocalizedPage : public Page
{
protected:
    /// Sets the texts that no Localization component does: when the page opens, and after a change of language.
    virtual void ShowTexts() = 0;

    void Init() override;
    void Open() override;
    void Close() override;

private:
    void OnLanguageChange(const std::any&, const Framework::GameEventArgs&) { ShowTexts(); }
};

} // namespace Zulmar::Hotfix
