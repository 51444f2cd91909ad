#pragma once

#include "shell/core/GameEntry.h"
#include "support/EngineTest.h"

namespace Testing
{

/// An EngineTest whose project holds the sample's packaged files, so that the real shell can boot in it. Its first
/// scene has no procedures: the test is in charge once Boot has returned.
class ShellTest : public EngineTest
{
protected:
    ShellTest();

    /// Launches in editor resource mode and runs the first frame.
    void Boot();

    /// Encrypts the project's packaged texts, launches it as a package and runs the first frame. Only once.
    void BootAsPackage();

    /// Writes a file below "Assets/GameMain/GMResources/", and answers its asset name.
    std::string WriteAsset(const std::string& name, std::string_view content);

    /// Applies a JSON merge patch to a file below "Packaged/".
    void PatchPackaged(const std::string& name, std::string_view patch);

    /// Replaces every `from` in a file below "Packaged/".
    void EditPackaged(const std::string& name, std::string_view from, std::string_view to);
};

} // namespace Testing
