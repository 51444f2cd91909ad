#pragma once

#include "engine/base/Bytes.h"

#include <memory>

namespace Packing
{

/// Files that are gathered beside their destination and take its name together. Without Finish nothing remains.
class Output
{
public:
    virtual ~Output() = default;

    virtual void Add(const std::string& name, Engine::ByteView content) = 0;
    virtual void Finish() = 0;
};

/// What is at `path` must be an empty folder, or an earlier output, which is known by holding the file `mark`.
std::unique_ptr<Output> CreateFolderOutput(const std::string& path, const std::string& mark);

/// Its entries are stored, so that the game can read them in place.
std::unique_ptr<Output> CreateZipOutput(const std::string& path);

} // namespace Packing
