/*
 * Builds WAV files in memory and captures what the program plays. The recorder steers SDL through
 * environment variables, so it has to exist before the sound device is opened. Both of its queries
 * look at the file "played" in its own folder.
 */
#include "support/Sounds.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing
{

std::string WavFile(std::uint32_t rate, const std::vector<std::int16_t>& samples)
{
    // Copies the value's bytes as they lie in memory, which gives the little-endian order of WAV
    // only on a little-endian machine.
    const auto number = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto chunk = [&](const std::string& name, const std::string& content)
    { return name + number(static_cast<std::uint32_t>(content.size())) + content; };

    std::string data;
    for (const std::int16_t sample : samples)
        data += number(sample);
    // PCM, two channels, 4 bytes per stereo frame: a rate of 48000 gives 192000 bytes per second.
    const std::string format = number(std::uint16_t{1}) + number(std::uint16_t{2}) + number(rate) + number(rate * 4) +
                               number(std::uint16_t{4}) + number(std::uint16_t{16});
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

SoundRecorder::SoundRecorder(const char* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (m_folder / "played").c_str(), 1);
}

SoundRecorder::~SoundRecorder()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool SoundRecorder::IsOpen() const
{
    return std::filesystem::exists(m_folder / "played");
}

float SoundRecorder::LastSample() const
{
    // Stays NAN when the file is missing or shorter than one float, because the failed seek also
    // makes the read do nothing.
    float sample = NAN;
    std::ifstream file(m_folder / "played", std::ios::binary);
    file.seekg(-std::streamoff{sizeof sample}, std::ios::end).read(reinterpret_cast<char*>(&sample), sizeof sample);
    return sample;
}

} // namespace Testing
