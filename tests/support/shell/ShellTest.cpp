/*
 * Fills a temporary project with the sample's packaged files and boots the shell in it, either
 * straight from the project or as an encrypted package. The helpers that write or change files
 * work on this copy, never on the sample. They read plain text, so changes to packaged files
 * belong before the boot.
 */
#include "support/shell/ShellTest.h"

#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "shell/core/Utility.h"
#include "support/Paths.h"

#include <nlohmann/json.hpp>

namespace Testing
{

using namespace Engine;

namespace
{

// Goes through objects and arrays at any depth, since the key may sit in a component of a nested
// object. Plain values end the recursion.
void RemoveProcedures(nlohmann::json& value)
{
    if (value.is_object())
        value.erase("procedures");
    if (value.is_structured())
        for (nlohmann::json& item : value)
            RemoveProcedures(item);
}

} // namespace

ShellTest::ShellTest()
{
    const std::string sample = BuildPath("sample/project/");
    project.Write("Manifest.json", ReadTextFile(sample + "Manifest.json"));
    for (const std::string& name : ListFilesRecursively(sample + "Packaged"))
        if (!name.starts_with("Fonts/"))
            WriteFile(project / ("Packaged/" + name), ReadFile(sample + "Packaged/" + name));

    nlohmann::json scene = nlohmann::json::parse(ReadTextFile(project / "Packaged/Boot.scene"));
    RemoveProcedures(scene);
    project.Write("Packaged/Boot.scene", scene.dump());
}

void ShellTest::Boot()
{
    Launch({project.Path(), true, data.Path()});
    Step();
}

void ShellTest::BootAsPackage()
{
    // Encrypts in place, so a second run would encrypt the encrypted texts again. Files with other
    // endings, such as Boot.scene, stay as they are.
    for (const std::string& name : ListFilesRecursively(project / "Packaged"))
        if (const std::string path = "Packaged/" + name; name.ends_with(".json") || name.ends_with(".txt"))
            project.Write(path, Zulmar::Utility::Resource::GetResourceAESString(ReadTextFile(project / path)));
    Launch({project.Path(), false, data.Path()});
    Step();
}

std::string ShellTest::WriteAsset(const std::string& name, std::string_view content)
{
    // The name is relative to the project folder, and serves both as the file's path and as the
    // asset name.
    std::string assetName = "Assets/GameMain/GMResources/" + name;
    project.Write(assetName, content);
    return assetName;
}

void ShellTest::PatchPackaged(const std::string& name, std::string_view patch)
{
    nlohmann::json content = nlohmann::json::parse(ReadTextFile(project / ("Packaged/" + name)));
    content.merge_patch(nlohmann::json::parse(patch));
    project.Write("Packaged/" + name, content.dump());
}

void ShellTest::EditPackaged(const std::string& name, std::string_view from, std::string_view to)
{
    project.Write("Packaged/" + name, ReplaceAll(ReadTextFile(project / ("Packaged/" + name)), from, to));
}

} // namespace Testing
