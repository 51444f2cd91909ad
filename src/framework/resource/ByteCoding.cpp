/*
 * Writes and reads the values that make up binary files. The writer appends and returns itself, so
 * calls chain. The reader takes everything through Raw, which checks what is left and moves past
 * it, so one bounds check serves all kinds of value.
 */
#include "framework/resource/ByteCoding.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <utility>

namespace Framework
{

using namespace Engine;

ByteWriter& ByteWriter::Raw(ByteView value)
{
    bytes.insert(bytes.end(), value.begin(), value.end());
    return *this;
}

ByteWriter& ByteWriter::Number(std::uint32_t value)
{
    // 258 becomes the bytes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::byte>(value >> shift));
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view value)
{
    return Number(value.size()).Raw(AsBytes(value));
}

void ByteReader::ExpectMagic(std::string_view magic)
{
    if (AsText(Raw(magic.size())) != magic)
        Fail("has an unknown format");
}

ByteView ByteReader::Raw(std::size_t count)
{
    // Checked before subspan, which must not be asked for more than there is.
    if (count > m_rest.size())
        Fail("ends early");
    return std::exchange(m_rest, m_rest.subspan(count)).first(count);
}

std::uint32_t ByteReader::Number()
{
    const ByteView bytes = Raw(4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

std::string_view ByteReader::Text()
{
    return AsText(Raw(Number()));
}

Sha256Digest ByteReader::Digest()
{
    Sha256Digest digest{};
    std::ranges::copy(Raw(digest.size()), digest.begin());
    return digest;
}

std::int32_t ByteReader::Length()
{
    // Numbers from 2^31 on turn negative here: 0xFFFFFFFF becomes -1 and is refused.
    const auto length = static_cast<std::int32_t>(Number());
    if (length < 0)
        Fail("holds a negative length");
    return length;
}

void ByteReader::Fail(std::string_view problem) const
{
    throw FormatError(Format("{0} {1}.", m_what, problem));
}

} // namespace Framework
