#pragma once

#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// Loads and starts the hot-update module. Where resources can be updated, a failure offers a repair.
class ProcedurePreload final : public StartupProcedure
{
    void Enter() override;
    void Update() override;
    static void PreloadResources();
    void OnModuleStarted();

    bool m_LoadHotfixDllComplete = false; ///< The load has been asked for.
};

/// Where the chain rests while the module runs the game, until ProcedureTools::NeedRepair is set.
class ProcedureLogin final : public StartupProcedure
{
public:
    bool UseNativeDialog() const override { return false; }

private:
    void Enter() override;
    void Update() override;
};

} // namespace Zulmar
