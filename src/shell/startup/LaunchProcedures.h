#pragma once

#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// The entrance of the chain.
class ProcedureLaunch final : public StartupProcedure
{
    void Enter() override;
    static void InitSoundSettings();
};

/// Chooses the road by the resource mode.
class ProcedureSplash final : public StartupProcedure
{
    void Update() override;
};

/// Makes the packaged resources loadable, in a build that never updates.
class ProcedureInitResources final : public StartupProcedure
{
    void Enter() override;
    void OnInitResourcesComplete();
};

} // namespace Zulmar
