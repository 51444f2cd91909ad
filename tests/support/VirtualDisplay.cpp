/*
 * Runs a private Xvfb, drives it with xdotool and reads pixels from the screen file it keeps in a
 * temporary folder. The constructor learns the display's name, which every program started for
 * this display then gets through Environment.
 */
#include "support/VirtualDisplay.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "support/WaitUntil.h"

#include <arpa/inet.h>

#include <csignal>

using namespace Engine;

namespace Testing
{

VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-fbdir", m_folder.Path(), "-nolisten", "tcp",
                "-noreset", "-nocursor"})
{
    // With -displayfd the server chooses a free display number and prints it to this descriptor,
    // here its standard output. The line break shows that the whole number has arrived.
    if (!m_server.WaitForOutput("\n"))
        throw Error("Xvfb does not start: " + m_server.Errors());
    m_name = ":" + std::string(Trim(m_server.Output()));
}

// Ended gently, it removes its socket.
VirtualDisplay::~VirtualDisplay()
{
    m_server.Signal(SIGTERM);
    // Waits for the exit, because the members are destroyed next and the folder holds the server's
    // screen file.
    std::ignore = WaitUntil([this] { return !m_server.IsRunning(); });
}

std::vector<std::string> VirtualDisplay::Environment() const
{
    return {"DISPLAY=" + m_name, "SDL_VIDEODRIVER=x11"};
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    const ProgramResult result = RunProgram(std::move(arguments), Environment());
    if (result.status != 0)
        throw Error("xdotool has failed: " + result.errors);
    return result.output;
}

// The server keeps its screen as an X window dump: big-endian header words, a colour table, then BGRX rows.
Color VirtualDisplay::At(int x, int y) const
{
    const auto dump = FileSystem::Native().Open(m_folder / "Xvfb_screen0", OpenMode::Read);
    std::uint32_t header[20] = {};
    dump->Read(0, std::as_writable_bytes(std::span(header)));
    // The pixels follow the header and a colour table with 12 bytes per entry; words 0 and 19 give
    // the header's size and the number of entries.
    const std::uint64_t rows = ntohl(header[0]) + ntohl(header[19]) * 12;
    std::uint8_t pixel[3] = {};
    // Word 12 is the length of a row in bytes. With rows of 3200 bytes, pixel (2, 1) starts 3208
    // bytes after the first.
    dump->Read(rows + y * ntohl(header[12]) + x * 4, std::as_writable_bytes(std::span(pixel)));
    return {pixel[2] / 255.0f, pixel[1] / 255.0f, pixel[0] / 255.0f};
}

} // namespace Testing
