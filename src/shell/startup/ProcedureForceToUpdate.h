#pragma once

#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// Sends the player to fetch the new application. Either button ends the run.
class ProcedureForceToUpdate final : public StartupProcedure
{
public:
    /// The machine's named data that holds the address, as a std::string.
    static constexpr const char* AppUrlKey = "ForceToUpdateAppUrl";

    bool UseNativeDialog() const override { return false; }

private:
    void Enter() override;
    void OnConfirm();

    std::string ForceToUpdateAppUrl;
};

} // namespace Zulmar
