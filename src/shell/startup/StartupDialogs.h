#pragma once

#include "engine/base/Delegate.h"

#include <string>

// The dialogs that the procedures put on the start-up screen.
namespace Zulmar
{

/// The text of `key` in the start-up string table.
std::string StartupText(const std::string& key);

/// One button, at once.
void ShowNotice(const std::string& content, Engine::Action confirm);

/// Two buttons, at once.
void ShowConfirmOrQuit(const std::string& content, Engine::Action confirm);

/// Two buttons, behind the spinner while the player's last click is recent.
void ShowRetryOrQuit(Engine::Action retry, const std::string& contentKey = "Update_3");

} // namespace Zulmar
