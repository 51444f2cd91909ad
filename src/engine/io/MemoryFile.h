#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace Engine
{

/// A copy of some bytes that has a path but never reaches the disk, for a library that only opens files.
class MemoryFile
{
public:
    /// `name` is only for whoever lists the process's files. Throws IoError.
    MemoryFile(const std::string& name, ByteView content);
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile();

    /// Other processes, a debugger for one, can open it too. Once this file is gone the path may lead to another.
    std::string Path() const;

    /// Makes the file last as long as the process.
    void Keep() { m_kept = true; }

private:
    explicit MemoryFile(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
    bool m_kept = false;
};

} // namespace Engine
