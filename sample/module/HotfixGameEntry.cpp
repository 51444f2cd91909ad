#include "engine/module/TypeExport.h"
#include "framework/forms/UIService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/core/GameEntry.h"

namespace Zulmar::Hotfix
{

class HotfixGameEntry
{
public:
    // The start-up screen stays until there is a form to take its place.
    static void Start()
    {
        GameEntry::UI->OpenForm(AssetUtility::GetUIFormAsset("HomeForm"), "Default",
                                {.success = [](auto) { GameEntry::EnterGame(nullptr); }});
    }
};

const Engine::TypeExport<HotfixGameEntry> s_entry("Zulmar.Hotfix.HotfixGameEntry",
                                                  {{"Start", &HotfixGameEntry::Start}});

} // namespace Zulmar::Hotfix
