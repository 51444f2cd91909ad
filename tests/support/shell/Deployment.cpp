/*
 * Prepares a small project, packs it with the real tools and serves the release to the player.
 * Package and Release first write the assets for the wanted version into the project and then run
 * the pack tool on it with a shared key. Requests to the scripted server go through Answer, which
 * maps them to files of the release and lets planned faults replace the sound reply. The server's
 * address is stored in the project's own configuration, so it has to be settled before packing.
 */
#include "support/shell/Deployment.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "support/Noise.h"
#include "support/Paths.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Testing
{

using namespace Engine;

namespace
{

constexpr const char* ProbeAssets = "/Assets/GameMain/GMResources/Probe";

// In a merge patch, objects are merged key by key, null removes a key and anything else, arrays
// included, replaces the old value. {"UseSdk": false} thus leaves all other settings alone.
void PatchJsonFile(const std::string& path, std::string_view patch)
{
    nlohmann::json content = nlohmann::json::parse(ReadTextFile(path));
    content.merge_patch(nlohmann::json::parse(patch));
    WriteFile(path, AsBytes(content.dump()));
}

void RunPackTool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), BuildPath("bin/zulmar-pack"));
    if (const ProgramResult result = RunProgram(arguments); result.status != 0)
        throw Error(result.errors);
}

void StartServeTool(std::optional<ChildProcess>& server, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), BuildPath("bin/zulmar-serve"));
    // The process is placed in `server` before the wait, so that its error output can still be
    // read when the expected word does not come.
    if (!server.emplace(std::move(arguments)).WaitForOutput("Serving"))
        throw Error(server->Errors());
}

} // namespace

// m_web is the last member, so the mutex, the faults and the paths that Answer uses exist before
// the server starts and outlive it.
Deployment::Deployment() : m_web([this](const ServerCall& call) { return Answer(call); })
{
    using std::filesystem::copy_options;
    std::filesystem::copy(BuildPath("tests/support/probe"), project, copy_options::recursive);
    for (const std::string name : {"/Manifest.json", "/classes.jar", "/Packaged"})
        std::filesystem::copy(BuildPath("sample/project" + name), project + name, copy_options::recursive);
    std::filesystem::create_directory(project + ProbeAssets);
    // Needs the Probe folder from the line above, as it writes nothing without it.
    WriteContent(1);

    const std::string scene = project + "/Packaged/Boot.scene";
    WriteFile(scene, AsBytes(ReplaceAll(ReadTextFile(scene), R"("language": 40)", R"("language": 10)")));
    Configure(R"({"UseSdk": false})");
    // Comes after the copying, because it patches a file among the packaged ones.
    PointAt(m_web.Url());
    RunPackTool({"keygen", "--out", m_folder / "key"});
}

void Deployment::Configure(std::string_view patch) const
{
    PatchJsonFile(project + "/Packaged/GameConfig.json", patch);
}

void Deployment::Package(int version) const
{
    WriteContent(version);
    Pack("package", version, {"--out", package});
}

void Deployment::Release(int version, std::optional<int> contentVersion) const
{
    // Release(3, 1) publishes number 3 with the texts "a1" and "c1", so a new version can carry
    // old content.
    WriteContent(contentVersion.value_or(version));
    Pack("release", version, {"--out", release, "--base-url", m_baseUrl});
}

void Deployment::PatchBuildInfo(std::string_view patch) const
{
    // The build info is JSON in spite of its name. The file has to be there already, so Release
    // comes first.
    PatchJsonFile(release + "/version.php", patch);
}

void Deployment::Fail(Download kind, int times, ServerReply reply)
{
    // Answer walks through this list on the server's threads, so adding to it needs the lock.
    const std::lock_guard lock(m_mutex);
    m_faults.push_back({kind, times, std::move(reply)});
}

void Deployment::StartGameServer(bool isUnderReview)
{
    // The port was chosen with this object and already stands in the project's configuration, so
    // the server can start after packing.
    std::vector<std::string> arguments = {m_folder.Path(), "--http-port=0",
                                          Format("--game-port={0}", m_gamePort.Number())};
    if (isUnderReview)
        arguments.emplace_back("--review");
    StartServeTool(m_gameServer, std::move(arguments));
}

void Deployment::StartWebServer()
{
    StartServeTool(m_webServer, {m_folder.Path(), Format("--http-port={0}", m_webPort.Number()), "--game-port=0"});
    // The tool serves the whole temporary folder, so the release's own folder name becomes part of
    // the URL.
    PointAt(m_webPort.Url(FileName(release)));
}

std::vector<std::string> Deployment::PlayerCommand(std::string_view script,
                                                   const std::vector<std::string>& options) const
{
    // The time limit is game time, of which a real minute can hold a thousand seconds.
    std::vector<std::string> command = {BuildPath("bin/zulmar"),
                                        playsProject ? "--project=" + project : "--package=" + package,
                                        "--data=" + data,
                                        "--input=" + m_folder.Write("script", script),
                                        "--headless",
                                        "--fast",
                                        "--size=960x540",
                                        "--timeout=1000"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

std::string Deployment::FindFile(const std::string& folder, std::string_view part)
{
    std::vector<std::string> files = ListFilesRecursively(folder);
    // What remains are paths relative to `folder`, which is why it is put in front again at the
    // end.
    std::erase_if(files, [part](const std::string& file) { return !Contains(file, part); });
    if (files.size() != 1)
        throw Error(Format("{0} files in '{1}' match '{2}'.", files.size(), folder, part));
    return folder + "/" + files.front();
}

void Deployment::Damage(const std::string& path)
{
    Bytes content = ReadFile(path);
    // Inverts all bits, so the byte is sure to differ: 0x41 becomes 0xBE. The file must not be
    // empty.
    content.back() = ~content.back();
    WriteFile(path, content);
}

void Deployment::PointAt(std::string baseUrl)
{
    m_baseUrl = std::move(baseUrl);
    const nlohmann::json server = {
        {"ip", "127.0.0.1"}, {"port", m_gamePort.Number()}, {"versionUrl", m_baseUrl + "/version.php"}};
    // The patch replaces the array as a whole, so this is the only server listed, however often
    // the address changes.
    PatchJsonFile(project + "/Packaged/BuildConfig/Android/ipConfig.json",
                  nlohmann::json{{"ipConfig", nlohmann::json::array({server})}}.dump());
}

// A test that has removed the assets wants a project without any.
void Deployment::WriteContent(int version) const
{
    if (!FolderExists(project + ProbeAssets))
        return;
    // The first word of each text is what the module reports: version 2 gives "a2", "b" and "c2".
    // B has no version in it, and C repeats its noise so that compression pays.
    const std::pair<const char*, std::string> assets[] = {
        {"A", Format("a{0} {1}", version, Noise(2000))},
        {"B", "b " + Noise(2000)},
        {"C", Format("c{0} {1}{1}", version, Noise(2000))}}; // This one is served compressed.
    for (const auto& [name, content] : assets)
        WriteFile(Format("{0}{1}/{2}.txt", project, ProbeAssets, name), AsBytes(content));
}

void Deployment::Pack(const std::string& kind, int version, std::vector<std::string> options) const
{
    options.insert(options.begin(),
                   {kind, project, "--key", m_folder / "key", "--resource-version", std::to_string(version)});
    RunPackTool(std::move(options));
}

// The names of the list and the resources are hashes; the list is told by the length that the record gives for it.
Download Deployment::KindOf(const std::string& file) const
{
    if (file.ends_with("version.php"))
        return Download::BuildInfo;
    if (file.ends_with("VersionInfo.json"))
        return Download::Record;
    const nlohmann::json record = nlohmann::json::parse(ReadTextFile(release + "/VersionInfo.json"));
    // Reads the record anew for each request, since a later Release may have replaced it. Build
    // info and record are recognised before this, by name alone.
    return record["VersionListZipLength"] == std::filesystem::file_size(file) ? Download::List : Download::Resource;
}

ServerReply Deployment::Answer(const ServerCall& call)
{
    // Every channel has the same build info.
    const std::string path = call.target.substr(0, call.target.find('?'));
    // The query is already cut off, so "/x_version.php?c=1" also ends up at the release's
    // version.php.
    const std::string file = release + (path.ends_with("_version.php") ? "/version.php" : path);
    if (!FileExists(file))
        return {.status = 404};

    const Download kind = KindOf(file);
    const std::lock_guard lock(m_mutex);
    // A fault binds to the first file it strikes. With Fail(Download::Resource, 2), the first
    // resource requested fails twice and is then served, while requests for other resources pass
    // this fault by. A fault that is used up stays in the list with a count of 0.
    for (Fault& fault : m_faults)
        if (fault.times > 0 && fault.kind == kind && (fault.file.empty() || fault.file == file))
        {
            --fault.times;
            fault.file = file;
            return fault.reply;
        }
    ServerReply reply = ServerReply::ForFile(call, ReadTextFile(file));
    // Only reached when no fault has struck, so planned faults work even while resources are held.
    if (kind == Download::Resource && m_holdsResources)
        reply.fault = ServerFault::Silent;
    return reply;
}

} // namespace Testing
