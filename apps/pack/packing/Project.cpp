#include "pack/packing/Project.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"

#include <algorithm>
#include <set>

namespace Packing
{

using namespace Engine;
using Framework::ResourceInfo;
using Framework::ResourceLoadType;
using Zulmar::Utility::Resource;

namespace
{

constexpr const char* RulesName = "Resources.json";
constexpr int StreamType = static_cast<int>(ResourceLoadType::LoadFromStream);

struct Rule
{
    void DeclareFields(Fields& fields)
    {
        fields.Add("name", name).Add("variant", variant).Add("extension", extension);
        fields.Add("loadType", loadType).Add("assets", assets);
    }

    bool Takes(const std::string& asset) const
    {
        return std::ranges::any_of(
            assets, [&](const std::string& path)
            { return asset == path || asset.starts_with(path.ends_with('/') ? path : path + "/"); });
    }

    std::string name;
    std::string variant;
    std::string extension;
    int loadType = -1; ///< Negative: the game's.
    std::vector<std::string> assets;
};

template <class T>
T ReadProjectRecord(const std::string& path)
{
    return ReadRecord<T>(ReadTextFile(path), path);
}

void Require(bool holds, const std::string& path, std::string_view problem)
{
    if (!holds)
        throw FormatError(Format("{0}: {1}", path, problem));
}

/// Sorted. Symbolic links are followed, as the game does when it runs the project.
std::vector<std::string> ListProjectFiles(const Project& project, const std::string& folder)
{
    std::vector<std::string> names;
    if (!FolderExists(project.PathOf(folder)))
        return names;
    for (const std::string& file : ListFilesRecursively(project.PathOf(folder)))
    {
        const std::string name = folder + "/" + file;
        Require(IsContainedPath(name), project.PathOf(name), "a name may not hold a backslash");
        if (FolderExists(project.PathOf(name)))
            std::ranges::move(ListProjectFiles(project, name), std::back_inserter(names));
        else
            names.push_back(name);
    }
    return names;
}

void ReadConfiguration(Project& project)
{
    const std::string packagePath = project.PathOf("Packaged/PackageConfig.json");
    const auto config = ReadProjectRecord<Zulmar::Utility::PackageConfigInfo>(packagePath);
    Require(config.AESKey.size() == 16, packagePath, "AESKey must have 16 bytes");
    Require(IsContainedPath(Zulmar::Utility::Path::GetFullPath(config.ResourceRoot)), packagePath,
            "ResourceRoot must name a folder inside the package");
    for (const std::string& name : {config.RemoteVersionListName, config.LocalVersionListName, config.DefaultExtension,
                                    config.TempExtension, config.VersionFileName})
        Require(IsContainedPath(name) && FileName(name) == name, packagePath,
                "the list names, the extensions and VersionFileName must be plain file names");

    const std::string gamePath = project.PathOf("Packaged/GameConfig.json");
    project.game = ReadProjectRecord<decltype(project.game)>(gamePath);
    Require(!project.game.APPVersion.empty() && project.game.APPVersion != "0.0.0", gamePath, "APPVersion is missing");
    Require(project.game.ResourceType >= 0 && project.game.ResourceType <= StreamType, gamePath,
            "ResourceType must be from 0 to 7");

    Resource::SetPackageInfo(config);
    Resource::SetEncryptType(project.game.ResourceType);
}

std::vector<Rule> ReadRules(const Project& project)
{
    const std::string path = project.PathOf(RulesName);
    std::vector<Rule> rules;
    if (!FileExists(path))
        return rules;
    JsonDocument document(ReadTextFile(path), path);
    document.strict = true;
    ReadValue(document.Root(), rules);
    for (const Rule& rule : rules)
    {
        Require(IsContainedPath(rule.name) && (rule.variant + rule.extension).find_first_of("/\\") == std::string::npos,
                path, Format("'{0}' does not name a file inside the resource folder", rule.name));
        Require(rule.loadType < StreamType || rule.loadType == project.game.ResourceType, path,
                Format("the loadType of '{0}' must be from 0 to 6, or 7 where that is the ResourceType", rule.name));
    }
    return rules;
}

ResourceInfo PlanResource(const Project& project, const Rule& rule)
{
    ResourceInfo resource;
    resource.name = rule.name;
    resource.variant = rule.variant;
    resource.extension = rule.extension;
    resource.loadType = static_cast<ResourceLoadType>(rule.loadType < 0 ? project.game.ResourceType : rule.loadType);
    return resource;
}

std::vector<ResourceInfo> GroupAssets(const Project& project, const std::vector<std::string>& assets)
{
    const std::vector<Rule> rules = ReadRules(project);
    std::vector<ResourceInfo> resources;
    resources.reserve(rules.size());
    for (const Rule& rule : rules)
        resources.push_back(PlanResource(project, rule));

    for (const std::string& asset : assets)
    {
        const auto rule = std::ranges::find_if(rules, [&](const Rule& candidate) { return candidate.Takes(asset); });
        if (rule == rules.end())
        {
            Rule own;
            own.name = asset;
            resources.push_back(PlanResource(project, own));
        }
        (rule == rules.end() ? resources.back() : resources[rule - rules.begin()]).assets.push_back({asset});
    }
    return resources;
}

void CheckResources(const Project& project)
{
    const std::string path = project.PathOf(RulesName);
    std::set<std::string> fileNames{Resource::GetRemoteVersionListName(), Resource::GetLocalVersionListName(false)};
    for (const ResourceInfo& resource : project.resources)
    {
        const std::string name =
            Resource::GetResourceFileName(resource.name, resource.variant, resource.extension, false);
        Require(!resource.assets.empty(), path, Format("'{0}' takes no asset", resource.name));
        Require(fileNames.insert(name).second, path, Format("two files would be named '{0}'", name));
        Require(!name.ends_with("." + Resource::TempExtension()), path,
                Format("'{0}' has the extension of temporary files", name));
    }
}

} // namespace

Project::Project(std::string projectFolder) : folder(std::move(projectFolder))
{
    manifest = ReadProjectRecord<Manifest>(PathOf("Manifest.json"));
    ReadConfiguration(*this);

    applicationFiles = ListProjectFiles(*this, "Packaged");
    applicationFiles.emplace_back("Manifest.json");
    if (FileExists(PathOf("classes.jar")))
        applicationFiles.emplace_back("classes.jar");

    inputs = ListProjectFiles(*this, "Assets");
    resources = GroupAssets(*this, inputs);
    CheckResources(*this);

    inputs.insert(inputs.end(), applicationFiles.begin(), applicationFiles.end());
    if (FileExists(PathOf(RulesName)))
        inputs.emplace_back(RulesName);
}

} // namespace Packing
