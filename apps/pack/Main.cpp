#include "engine/base/Format.h"
#include "engine/http/Address.h"
#include "pack/packing/Packer.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <limits>

namespace
{

// A terminal gets one line that is rewritten, a log a line for each tenth.
void ShowProgress(std::size_t done, std::size_t total)
{
    if (isatty(STDOUT_FILENO))
        std::printf("\rPacked %zu of %zu resources%s", done, total, done == total ? "\n" : "");
    else if (done * 10 / total != (done - 1) * 10 / total)
        std::printf("Packed %zu of %zu resources\n", done, total);
    std::fflush(stdout);
}

// A resource version is written in decimal, so "010" is ten and "0x10" is no version. CLI11's own conversion would
// read both as C does, and its range check would speak of floating-point bounds.
const CLI::Validator s_resourceVersion(
    [](std::string& text)
    {
        std::int32_t version = -1;
        const char* const end = text.data() + text.size();
        if (const auto [stop, error] = std::from_chars(text.data(), end, version);
            error == std::errc() && stop == end && version >= 0)
        {
            text = std::to_string(version);
            return std::string();
        }
        return Engine::Format("{0} is not a resource version, which is a whole number from 0 to {1}.", text,
                              std::numeric_limits<std::int32_t>::max());
    },
    "NONNEGATIVE");

const CLI::Validator s_webAddress(
    [](const std::string& text)
    {
        return Engine::IsWebAddress(text)
                   ? std::string()
                   : Engine::Format("{0} is not an http or https address, such as https://cdn.example.com/game.", text);
    },
    "URL");

CLI::App* AddPackCommand(CLI::App& app, const char* name, const char* purpose, Packing::PackOptions& options)
{
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("project", options.project, "The project folder")->required();
    command->add_option("--key", options.keyFile, "The private key that signs the version list")->required();
    command->add_option("--resource-version", options.resourceVersion, "The number of this version of the resources")
        ->required()
        ->transform(s_resourceVersion);
    return command;
}

} // namespace

int main(int argc, char** argv)
{
    Packing::PackOptions options;
    options.onProgress = ShowProgress;
    options.onWarning = [](const std::string& text)
    { std::fprintf(stderr, "zulmar-pack: warning: %s\n", text.c_str()); };

    CLI::App app("Turns a Zulmar project into a package to install, or a release to put on a web server.");
    app.require_subcommand(1);
    CLI::App* keygen = app.add_subcommand("keygen", "Makes the private key that signs version lists");
    keygen->add_option("--out", options.out, "The key file, which must not exist")->required();
    CLI::App* package = AddPackCommand(app, "package", "Makes what is installed on a device", options);
    package->add_option("--out", options.out, "A folder, or a file that ends in .zip")->required();
    CLI::App* release = AddPackCommand(app, "release", "Makes the static files of an update", options);
    release->add_option("--base-url", options.baseUrl, "The address that the folder will be served at")
        ->required()
        ->check(s_webAddress);
    release->add_option("--download-url", options.downloadUrl, "Where an outdated application sends its player");
    release->add_option("--out", options.out, "A folder")->required();

    try
    {
        app.parse(argc, argv);
        if (*keygen)
            Packing::MakeKey(options.out);
        else if (*package)
            Packing::MakePackage(options);
        else
            Packing::MakeRelease(options);
        std::printf("Wrote %s\n", options.out.c_str());
        return 0;
    }
    catch (const CLI::ParseError& error)
    {
        return app.exit(error) == 0 ? 0 : 2;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zulmar-pack: %s\n", error.what());
        return 1;
    }
}
