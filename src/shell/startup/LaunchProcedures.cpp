/*
 * Runs the first steps of start-up and picks the road that the rest follows. Launch names Splash
 * for the next update, and Splash reads the resource mode: editor resources go straight to
 * preloading, a package is initialised first, and otherwise IsVerify decides whether the server is
 * asked before the version check of the streaming assets.
 */
#include "shell/startup/LaunchProcedures.h"

#include "framework/core/BaseService.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/HandOverProcedures.h"
#include "shell/startup/ProcedureCheckVerify.h"
#include "shell/startup/UnpackProcedures.h"

namespace Zulmar
{

ZULMAR_REGISTER_PROCEDURE(ProcedureLaunch);
ZULMAR_REGISTER_PROCEDURE(ProcedureSplash);
ZULMAR_REGISTER_PROCEDURE(ProcedureInitResources);

void ProcedureLaunch::Enter()
{
    InitSoundSettings();
    ChangeOnNextUpdate<ProcedureSplash>();
}

void ProcedureLaunch::InitSoundSettings()
{
    GMDebug::Log("Init sound settings complete.");
}

void ProcedureSplash::Update()
{
    if (GameEntry::Base->EditorResourceMode())
    {
        GMDebug::Log("Editor resource mode detected.");
        // The change is direct here, since this runs inside the machine's own update and not in a
        // callback.
        Machine().ChangeState<ProcedurePreload>();
    }
    else if (GameEntry::Resource->Mode() == Framework::ResourceMode::Package)
    {
        GMDebug::Log("Package resource mode detected.");
        Machine().ChangeState<ProcedureInitResources>();
    }
    else
    {
        GMDebug::Log("Updatable resource mode detected.");
        if (GameEntry::IsVerify)
            Machine().ChangeState<ProcedureCheckVerify>();
        else
            Machine().ChangeState<ProcedureStreamingAssetsCheckVersion>();
    }
}

void ProcedureInitResources::Enter()
{
    GameEntry::Resource->InitResources({this, &ProcedureInitResources::OnInitResourcesComplete});
}

void ProcedureInitResources::OnInitResourcesComplete()
{
    // This holds even if the callback comes while Enter is still running, since OnEnter clears the
    // name before Enter and not after it.
    ChangeOnNextUpdate<ProcedurePreload>();
    GMDebug::Log("Init resources complete.");
}

} // namespace Zulmar
