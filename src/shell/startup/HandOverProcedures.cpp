#include "shell/startup/HandOverProcedures.h"

#include "framework/core/BaseService.h"
#include "framework/core/SettingService.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/hotfix/HotfixLoaderComponent.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Zulmar
{

ZULMAR_REGISTER_PROCEDURE(ProcedurePreload);
ZULMAR_REGISTER_PROCEDURE(ProcedureLogin);

namespace
{

void RestartForRepair()
{
    ProcedureTools::NeedRepair = false;
    ProcedureTools::DoneRepare = true;
    GameEntry::Shutdown(Framework::ShutdownType::Restart);
}

void OfferRepair(const std::string& /*errorMessage*/)
{
    const bool isUpdatable =
        !GameEntry::Base->EditorResourceMode() && GameEntry::Resource->Mode() != Framework::ResourceMode::Package;
    // A module that failed in the middle of its start may have removed the screen already.
    if (isUpdatable && GameEntry::StartupForm())
        ShowRetryOrQuit(&RestartForRepair);
}

} // namespace

void ProcedurePreload::Enter()
{
    m_LoadHotfixDllComplete = false;
    PreloadResources();
    GameEntry::StartupForm()->Preload();
}

void ProcedurePreload::Update()
{
    if (std::exchange(m_LoadHotfixDllComplete, true))
        return;
    GMDebug::Log("预处理资源完成.");
    GameEntry::HotfixLoader->LoadHotfixDLL({this, &ProcedurePreload::OnModuleStarted}, &OfferRepair);
}

void ProcedurePreload::PreloadResources()
{
    GameEntry::Setting->Save();
}

void ProcedurePreload::OnModuleStarted()
{
    Machine().ChangeState<ProcedureLogin>();
}

void ProcedureLogin::Enter()
{
    ProcedureTools::DoneRepare = false;
}

void ProcedureLogin::Update()
{
    if (ProcedureTools::NeedRepair)
        RestartForRepair();
}

} // namespace Zulmar
