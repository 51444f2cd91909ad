// The hot-update module of a Deployment. It says what it finds, in the log and in a dialog of the start-up screen.

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/module/TypeExport.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/UpdateResourceForm.h"

namespace
{

using namespace Engine;
using Zulmar::GameEntry;

// Start logs the game's flags and then reads the assets A, B and C one after another. Each
// finished load starts the next, and the report grows by one word each time until Show logs it and
// puts it in the dialog.
class Probe
{
public:
    static void Start()
    {
        Log::Info(Format("Probe flags: review={0} unlocked={1} guide={2}", GameEntry::IsVerify,
                         GameEntry::IsUnlockAllFunction, GameEntry::IsUseGuide));
        Read('A', "Found");
    }

    static void Update(float, float)
    {
        static bool isFirst = true;
        // The exchange clears the flag as it reads it, so later frames log nothing.
        if (std::exchange(isFirst, false))
            Log::Info("Probe's first update");
    }

private:
    static void Read(char letter, const std::string& report)
    {
        // Past the last asset the chain ends: "Found a2 b c2" becomes "Found a2 b c2 as version
        // 2."
        if (letter > 'C')
            return Show(Format("{0} as version {1}.", report, GameEntry::LocalVersionInfo.InternalResourceVersion));
        // Captures by copy, because a load may finish after this call has returned and `report` is
        // only a reference.
        const auto goOn = [=](std::string_view text)
        { Read(static_cast<char>(letter + 1), Format("{0} {1}", report, text)); };
        GameEntry::Resource->LoadAsset(Format("Assets/GameMain/GMResources/Probe/{0}.txt", std::string(1, letter)),
                                       {.success = [goOn](const auto&, const std::shared_ptr<Asset>& asset, auto...)
                                        { goOn(Split(static_cast<TextAsset&>(*asset).Text(), " ").front()); },
                                        .failure = [goOn](const auto&...) { goOn("??"); }});
    }

    static void Show(const std::string& report)
    {
        Log::Info(report);
        // The button only sets a flag; the repair itself is left to the start-up procedures.
        GameEntry::StartupForm()->ShowDialog(
            report, nullptr, [] { Zulmar::ProcedureTools::NeedRepair = true; }, "", "Repair");
    }
};

// Being a namespace-scope object, it is constructed when the module is loaded, without a call from
// anywhere. The strings are the exported names, so they have to stay even if the C++ names change.
const TypeExport<Probe> s_probe("Zulmar.Hotfix.HotfixGameEntry",
                                {{"Start", &Probe::Start}, {"Update", &Probe::Update}});

} // namespace
