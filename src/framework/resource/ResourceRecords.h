#pragma once

#include "engine/crypto/Hash.h"

#include <unordered_map>

namespace Framework
{

/// The digests of the files in the writable folder, by name, as they were when each was verified. They only spare
/// a check the hashing, so losing them loses nothing.
struct ResourceRecords
{
    /// Throws FormatError.
    static ResourceRecords Parse(Engine::ByteView bytes);
    Engine::Bytes ToBytes() const;

    bool Vouches(const std::string& fileName, const Engine::Sha256Digest& digest) const;

    std::unordered_map<std::string, Engine::Sha256Digest> digests;
};

} // namespace Framework
