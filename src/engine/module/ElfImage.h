#pragma once

#include "engine/base/Bytes.h"

namespace Engine
{

/// Looks into the bytes of a 64-bit shared object, or of its symbol file, without running anything. The bytes must
/// outlive it. Whatever lies outside them raises a FormatError that begins with `subject`.
class ElfImage
{
public:
    ElfImage(ByteView bytes, std::string subject);

    /// The dynamic linker maps these unchecked, and touching a page that is cut off kills the process.
    void CheckSegments() const;

    /// Empty when there is no such section.
    ByteView Section(std::string_view name) const;

    /// In hexadecimal; empty when the linker gave it none.
    std::string BuildId() const;

private:
    ByteView Slice(ByteView bytes, std::size_t offset, std::size_t size) const;

    template <class T>
    T Read(ByteView table, std::size_t index = 0) const;

    ByteView m_bytes;
    std::string m_subject;
};

} // namespace Engine
