#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <vector>

namespace Testing
{

/// A WAV file of 16-bit samples, left and right in turn.
std::string WavFile(std::uint32_t rate, const std::vector<std::int16_t>& samples);

/// While it lives, a sound device that is opened writes what it plays to a file, in real time.
class SoundRecorder
{
public:
    /// Another `driver` than SDL's "disk" records nothing.
    explicit SoundRecorder(const char* driver = "disk");
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder();

    bool IsOpen() const;

    /// Not a number until something was played.
    float LastSample() const;

private:
    TempFolder m_folder;
};

} // namespace Testing
