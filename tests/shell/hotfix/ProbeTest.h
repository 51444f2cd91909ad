/*
 * Boots a shell that is configured for the probe module, loads the module in a chosen variant and
 * reads back what it logged. The module reports through the log alone, so TakeCalls filters its
 * lines by their prefix.
 */
#pragma once

#include "engine/io/FileSystem.h"
#include "shell/hotfix/HotfixLoaderComponent.h"
#include "support/Paths.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

/// A booted shell whose hot-update module is module/Probe.cpp.
class ProbeTest : public Testing::ShellTest
{
protected:
    ProbeTest()
    {
        // The configuration and the module's assets must be in place before Boot.
        PatchPackaged("PackageConfig.json", R"({"HotfixModule": "Probe"})");
        PlaceModule();
        Boot();
    }

    void PlaceModule()
    {
        for (const std::string name : {"HotfixDLL/Probe.dll.bytes", "HotfixDLL/Probe.pdb.bytes"})
            WriteAsset(name, Engine::ReadTextFile(
                                 Testing::BuildPath("tests/shell/hotfix/Assets/GameMain/GMResources/" + name)));
    }

    void BeginLoad(const std::string& variant)
    {
        finished = false;
        failure.clear();
        // The module reads this while it is being loaded, so it has to be set first. The old
        // outcome is reset above, or Load would stop waiting at once.
        Zulmar::GameEntry::ChannelCode = variant;
        Zulmar::GameEntry::HotfixLoader->LoadHotfixDLL([this] { finished = true; },
                                                       [this](const std::string& message) { failure = message; });
    }

    /// Answers whether the module started.
    bool Load(const std::string& variant)
    {
        BeginLoad(variant);
        EXPECT_TRUE(StepUntil([this] { return finished || !failure.empty(); }));
        return finished;
    }

    /// What the module has logged since the last time.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& line : log.Lines())
            if (line.starts_with("I probe "))
                calls.push_back(line.substr(8));
        // This drops errors as well, so check log.Errors() before taking the calls.
        log.Clear();
        return calls;
    }

    bool finished = false;
    std::string failure;
};
