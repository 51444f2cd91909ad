#pragma once

#include "engine/host/Application.h"
#include "framework/resource/VersionList.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"

namespace Packing
{

/// What a project folder holds. Files are named relative to it.
struct Project
{
    /// Gives Utility::Resource the project's configuration. Throws an Error that names the file at fault.
    explicit Project(std::string projectFolder);

    std::string PathOf(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
    Engine::Manifest manifest;
    Zulmar::GameEntry::GameConfigurationData game;

    /// What a package holds beside its resources.
    std::vector<std::string> applicationFiles;

    /// So far each has its names, its load type and the names of its assets.
    std::vector<Framework::ResourceInfo> resources;

    /// Every file that an output depends on.
    std::vector<std::string> inputs;
};

} // namespace Packing
