#pragma once

#include "framework/download/DownloadService.h"
#include "framework/resource/ResourceService.h"
#include "pack/packing/Packer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace Testing
{

/// Contents, by their names below "Assets/".
using AssetFiles = std::map<std::string, std::string>;

/// Packs a small game, and runs the resource service on it with the steps that the start-up takes.
class ResourceTest : public EngineTest
{
protected:
    ResourceTest();
    ~ResourceTest() override { app.reset(); }

    /// Makes these the game's only assets.
    void SetAssets(const AssetFiles& assets);
    void SetResourceType(int type);
    Packing::PackOptions Options(int version, const std::string& outName) const;

    /// They write to `packagePath`, and to `work / "release"`.
    void MakePackage(int version, const std::string& outName = "package");
    Zulmar::VersionInfo MakeRelease(int version);

    /// A new run of the package.
    void Start(Framework::ResourceMode mode = Framework::ResourceMode::Updatable);

    /// Answers the error, empty for success.
    std::string UpdateList(const Zulmar::VersionInfo& record);
    Framework::ResourceCheckResult Check(Framework::ResourceCheck check = Framework::ResourceCheck::Ordinary);
    bool Update();

    bool Unpack();
    bool HotUpdate(const std::string& address, const Zulmar::VersionInfo& record);

    /// The asset's content, or the error.
    std::string Load(const std::string& name);

    /// Those of `wanted` that can be loaded.
    AssetFiles LoadAll(const AssetFiles& wanted);

    std::vector<std::string> StoredFiles() const;

    /// Changes one byte, the last unless `offset` says which.
    static void Damage(const std::string& path, std::optional<std::size_t> offset = {});

    TempFolder game;
    TempFolder work;
    std::string packagePath;
    Zulmar::VersionInfo packaged;
    int resourceType = 0;
    bool usePackaged = true;

    Engine::Ref<Framework::ResourceService> resources;
    Engine::Ref<Framework::DownloadService> downloads;

    /// Of this run, for each resource: "start", "changed 5", "success 9", "failure 0/3 TEXT".
    std::map<std::string, std::vector<std::string>> events;

private:
    void RecordEvents();
    void StartLoad(const std::string& name, AssetFiles& loaded, AssetFiles& errors);

    bool m_isUpdating = false;
};

} // namespace Testing
