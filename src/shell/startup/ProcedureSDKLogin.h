#pragma once

#include "shell/startup/StartupProcedure.h"

namespace Zulmar
{

/// Initialises the SDK and logs the player in, waiting for both without a time limit. After a failed login the
/// player has the re-login button. Without the SDK it passes on during its entry.
class ProcedureSDKLogin final : public StartupProcedure
{
public:
    bool UseNativeDialog() const override { return false; }

private:
    enum class EUseSDKState
    {
        None,
        WaitInit,
        WaitLogin
    };

    void Enter() override;
    void Update() override;
    static void DoSDKLogin();
    void ToCheckUpdateVersion();

    EUseSDKState m_UseSDKState = EUseSDKState::None;
};

} // namespace Zulmar
