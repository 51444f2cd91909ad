#include "pack/packing/Packer.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/crypto/Signature.h"
#include "engine/io/Fields.h"
#include "framework/resource/ResourceScheme.h"
#include "pack/packing/Output.h"
#include "pack/packing/ResourceBuilder.h"
#include "shell/assets/AssetUtility.h"

#include <algorithm>
#include <filesystem>

namespace Packing
{

using namespace Engine;
using Zulmar::VersionInfo;
using Zulmar::Utility::Resource;

namespace
{

constexpr const char* BuildInfoPage = "version.php";
constexpr const char* VersionRecordPage = "VersionInfo.json";

struct PackedList
{
    Bytes signedBytes;
    VersionInfo record;
};

std::string ReadPrivateKey(const std::string& path)
try
{
    std::string key = ReadTextFile(path);
    PublicKeyOf(key);
    return key;
}
catch (const FormatError& error)
{
    throw FormatError(Format("{0}: {1}", path, error.what()));
}

std::int64_t ToMilliseconds(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// A package that is younger than an install's record is unpacked anew. So it bears the date of its newest input,
// which packing it again does not change and which no release made from then on precedes.
std::int64_t DateOfInputs(const Project& project, const std::string& keyFile)
{
    auto newest = std::filesystem::last_write_time(keyFile);
    for (const std::string& name : project.inputs)
        newest = std::max(newest, std::filesystem::last_write_time(project.PathOf(name)));
    return ToMilliseconds(std::chrono::file_clock::to_sys(newest));
}

/// Adds the resources and the compressed list. A package and a release of one version get the same list, so that
/// either can mend an install that came from the other.
PackedList AddResources(Output& output, const std::string& folder, const Project& project, const PackOptions& options,
                        const std::string& key, bool compress)
{
    Framework::VersionList list;
    list.internalResourceVersion = options.resourceVersion;
    for (const Framework::ResourceInfo& plan : project.resources)
    {
        BuiltResource built = BuildResource(project, plan);
        output.Add(folder + Resource::GetResourceFileName(plan.name, plan.variant, plan.extension, true),
                   compress && built.info.IsCompressed() ? built.compressed : built.stored);
        list.resources.push_back(std::move(built.info));
        if (options.onProgress)
            options.onProgress(list.resources.size(), project.resources.size());
    }

    PackedList packed{list.Seal(key), {}};
    const Bytes compressed = Resource::CompressResourceData(packed.signedBytes);
    VersionInfo& record = packed.record;
    record.GameVersion = project.game.APPVersion;
    record.InternalResourceVersion = options.resourceVersion;
    record.VersionListLength = static_cast<std::int32_t>(packed.signedBytes.size());
    record.VersionListHashCode = static_cast<std::int32_t>(Crc32(packed.signedBytes));
    record.VersionListZipLength = static_cast<std::int32_t>(compressed.size());
    record.VersionListZipHashCode = static_cast<std::int32_t>(Crc32(compressed));
    output.Add(folder + Resource::GetUpdateVersionListNameWithCrc32(record.VersionListHashCode), compressed);
    return packed;
}

// Without the module's two files the game stops at its start. What is packed without them still installs, so this
// only warns.
void WarnOfMissingModule(const Project& project, const PackOptions& options)
{
    if (!options.onWarning)
        return;
    const std::string module = Resource::PackageInfo().value().HotfixModule;
    std::vector<std::string> missing;
    for (const char* part : {".dll", ".pdb"})
        if (const std::string name = Zulmar::AssetUtility::GetHotfixDLLAsset(module + part);
            std::ranges::find(project.inputs, name) == project.inputs.end())
            missing.push_back(Format("'{0}'", name));
    if (!missing.empty())
        options.onWarning(Format("{0}: the module has not been built: {1} {2} missing, so the game will not start.",
                                 project.folder, missing.front() + (missing.size() > 1 ? " and " + missing.back() : ""),
                                 missing.size() > 1 ? "are" : "is"));
}

void AddApplicationFiles(Output& output, const Project& project)
{
    for (const std::string& name : project.applicationFiles)
    {
        const std::string path = project.PathOf(name);
        if (name.starts_with("Packaged/") && (name.ends_with(".json") || name.ends_with(".txt")))
            output.Add(name, AsBytes(Resource::GetResourceAESString(ReadTextFile(path))));
        else
            output.Add(name, ReadFile(path));
    }
}

} // namespace

// Synced before it takes its name: a key that a crash had emptied would cut every install off from its updates.
void MakeKey(const std::string& path)
{
    using std::filesystem::perms;

    FileSystem& files = FileSystem::Current();
    if (files.Status(path))
        throw IoError(Format("'{0}' exists. Installed games accept updates under their key only, so keep it.", path));
    const std::string draft = path + ".partial";
    try
    {
        WriteFile(draft, {});
        std::filesystem::permissions(draft, perms::owner_read | perms::owner_write);
        const std::unique_ptr<File> file = files.Open(draft, OpenMode::Update);
        file->Write(0, AsBytes(GeneratePrivateKey()));
        file->Sync();
        files.Rename(draft, path);
    }
    catch (...)
    {
        files.Remove(draft);
        throw;
    }
    files.SyncFolder(ParentFolder(path));
}

VersionInfo MakePackage(const PackOptions& options)
{
    const std::string key = ReadPrivateKey(options.keyFile);
    const Project project(options.project);
    WarnOfMissingModule(project, options);
    const std::string folder = Zulmar::Utility::Path::GetFullPath(Resource::ResourceRoot()) + "/";
    const std::string keyName = folder + std::string(Framework::ListKeyFileName);
    const std::unique_ptr<Output> output =
        options.out.ends_with(".zip") ? CreateZipOutput(options.out) : CreateFolderOutput(options.out, keyName);

    AddApplicationFiles(*output, project);
    PackedList list = AddResources(*output, folder, project, options, key, false);
    list.record.VersionDatetime = DateOfInputs(project, options.keyFile);
    output->Add(folder + Resource::GetRemoteVersionListName(), list.signedBytes);
    output->Add(folder + Resource::GetLocalVersionListName(true), list.signedBytes);
    output->Add(folder + Resource::VersionName(), AsBytes(Resource::GetAESString(WriteRecord(list.record))));
    output->Add(keyName, AsBytes(PublicKeyOf(key)));
    output->Finish();
    return list.record;
}

VersionInfo MakeRelease(const PackOptions& options)
{
    const std::string key = ReadPrivateKey(options.keyFile);
    const Project project(options.project);
    WarnOfMissingModule(project, options);
    const std::unique_ptr<Output> output = CreateFolderOutput(options.out, VersionRecordPage);

    VersionInfo record = AddResources(*output, "", project, options, key, true).record;
    record.VersionDatetime =
        std::max(ToMilliseconds(std::chrono::system_clock::now()), DateOfInputs(project, options.keyFile));
    output->Add(VersionRecordPage, AsBytes(WriteRecord(record)));

    Zulmar::BuildInfoBackground buildInfo;
    buildInfo.CurrentVersion = record.GameVersion;
    buildInfo.resourcesVersion = std::to_string(options.resourceVersion);
    buildInfo.UpdateUrl = Zulmar::Utility::Path::GetFullPath(options.baseUrl);
    buildInfo.DownloadUrl = options.downloadUrl;
    const std::string page = WriteRecord(buildInfo);
    output->Add(BuildInfoPage, AsBytes(page));
    if (project.game.Channel != 0)
        output->Add(project.manifest.identifier + "_" + BuildInfoPage, AsBytes(page));
    output->Finish();
    return record;
}

} // namespace Packing
