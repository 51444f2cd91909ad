#pragma once

#include "engine/crypto/Hash.h"

// The values that lists and bundles are made of: numbers of 32 bits with the least significant byte first, texts
// behind their length, and digests.
namespace Framework
{

struct ByteWriter
{
    ByteWriter& Raw(Engine::ByteView value);
    ByteWriter& Number(std::uint32_t value);
    ByteWriter& Text(std::string_view value);

    Engine::Bytes bytes;
};

/// Throws FormatError when the bytes run out. What it answers points into them.
class ByteReader
{
public:
    /// `what` stands in the errors: "The bundle".
    ByteReader(Engine::ByteView bytes, std::string_view what) : m_rest(bytes), m_what(what) {}

    void ExpectMagic(std::string_view magic);
    Engine::ByteView Raw(std::size_t count);
    std::uint32_t Number();
    std::string_view Text();
    Engine::Sha256Digest Digest();

    /// A number from 0 to the largest signed one.
    std::int32_t Length();

    bool AtEnd() const { return m_rest.empty(); }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Engine::ByteView m_rest;
    std::string_view m_what;
};

} // namespace Framework
