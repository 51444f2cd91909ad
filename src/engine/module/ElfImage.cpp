/*
 * Reads headers, segments and sections of a shared object straight from its bytes, without mapping
 * it. The constructor checks the magic, the class and the type before the other methods rely on
 * the 64-bit layouts. Headers, tables and contents are all cut out by Slice, so a table that
 * points outside the bytes ends in a FormatError and not in a stray read.
 */
#include "engine/module/ElfImage.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <elf.h>

#include <cstring>

namespace Engine
{

template <class T>
T ElfImage::Read(ByteView table, std::size_t index) const
{
    T entry;
    // Copied, as an offset taken from the bytes need not be aligned for T.
    std::memcpy(&entry, Slice(table, index * sizeof(T), sizeof(T)).data(), sizeof(T));
    return entry;
}

ElfImage::ElfImage(ByteView bytes, std::string subject) : m_bytes(bytes), m_subject(std::move(subject))
{
    if (!AsText(bytes).starts_with(ELFMAG) || Read<Elf64_Ehdr>(bytes).e_ident[EI_CLASS] != ELFCLASS64 ||
        Read<Elf64_Ehdr>(bytes).e_type != ET_DYN)
        throw FormatError(m_subject + " is not a 64-bit shared object");
}

void ElfImage::CheckSegments() const
{
    const auto header = Read<Elf64_Ehdr>(m_bytes);
    const ByteView table = Slice(m_bytes, header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr));
    for (std::size_t i = 0; i < header.e_phnum; ++i)
    {
        const auto segment = Read<Elf64_Phdr>(table, i);
        Slice(m_bytes, segment.p_offset, segment.p_filesz);
    }
}

ByteView ElfImage::Section(std::string_view name) const
{
    const auto header = Read<Elf64_Ehdr>(m_bytes);
    const ByteView table = Slice(m_bytes, header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));
    const auto nameSection = Read<Elf64_Shdr>(table, header.e_shstrndx);
    const std::string_view names = AsText(Slice(m_bytes, nameSection.sh_offset, nameSection.sh_size));
    for (std::size_t i = 0; i < header.e_shnum; ++i)
    {
        const auto section = Read<Elf64_Shdr>(table, i);
        // The clamp keeps substr from throwing std::out_of_range on a name offset beyond the
        // table.
        const std::string_view rest = names.substr(std::min<std::size_t>(section.sh_name, names.size()));
        if (rest.substr(0, rest.find('\0')) == name)
            return Slice(m_bytes, section.sh_offset, section.sh_size);
    }
    return {};
}

std::string ElfImage::BuildId() const
{
    const ByteView note = Section(".note.gnu.build-id");
    if (note.empty())
        return {};
    const auto header = Read<Elf64_Nhdr>(note);
    // The digest follows the header and the owner's name: with a 12-byte header and a name of 4
    // bytes, it starts at byte 16.
    return ToHex(Slice(note, sizeof(header) + header.n_namesz, header.n_descsz));
}

ByteView ElfImage::Slice(ByteView bytes, std::size_t offset, std::size_t size) const
{
    // Subtracting avoids a sum that could wrap round. Of 100 bytes, offset 90 with size 20 fails,
    // as 20 > 10.
    if (offset > bytes.size() || size > bytes.size() - offset)
        throw FormatError(m_subject + " is cut short or damaged");
    return bytes.subspan(offset, size);
}

} // namespace Engine
