/*
 * Gives the start-up form's dialogs their button labels and actions. The first button runs the
 * caller's action, and the second, where there is one, quits the game.
 */
#include "shell/startup/StartupDialogs.h"

#include "shell/core/GameEntry.h"
#include "shell/localisation/Localization.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Zulmar
{

std::string StartupText(const std::string& key)
{
    return Localization::GetString(key, true);
}

void ShowNotice(const std::string& content, Engine::Action confirm)
{
    // The null action and the empty label stand for the second button, which a notice does not
    // have.
    GameEntry::StartupForm()->ShowDialog(content, std::move(confirm), nullptr, StartupText("Update_5"), "");
}

void ShowConfirmOrQuit(const std::string& content, Engine::Action confirm)
{
    GameEntry::StartupForm()->ShowDialog(content, std::move(confirm), &ProcedureTools::QuitGame,
                                         StartupText("Update_5"), StartupText("Update_6"));
}

void ShowRetryOrQuit(Engine::Action retry, const std::string& contentKey)
{
    GameEntry::StartupForm()->ShowDialogRetry(StartupText(contentKey), std::move(retry), &ProcedureTools::QuitGame,
                                              StartupText("Update_7"), StartupText("Update_6"));
}

} // namespace Zulmar
