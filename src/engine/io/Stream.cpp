#include "engine/io/Stream.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/Package.h"

#include <algorithm>

namespace Engine
{
namespace
{

std::size_t ReadableCount(std::size_t wanted, std::uint64_t position, std::uint64_t length)
{
    return std::min<std::uint64_t>(wanted, length - std::min(position, length));
}

} // namespace

FileStream::FileStream(const std::string& path, OpenMode mode)
    : m_path(path), m_file(FileSystem::Current().Open(path, mode))
{
}

std::size_t FileStream::Read(std::span<std::byte> buffer)
{
    const std::size_t count = OpenFile().Read(position, buffer);
    position += count;
    return count;
}

void FileStream::Write(ByteView bytes)
{
    OpenFile().Write(position, bytes);
    position += bytes.size();
}

std::uint64_t FileStream::Length()
{
    return OpenFile().Size();
}

void FileStream::Close()
{
    m_file.reset();
}

File& FileStream::OpenFile() const
{
    if (!m_file)
        throw IoError(Format("'{0}' is closed.", m_path));
    return *m_file;
}

std::size_t MemoryStream::Read(std::span<std::byte> buffer)
{
    const std::size_t count = ReadableCount(buffer.size(), position, content.size());
    if (count > 0)
        std::copy_n(&content[position], count, buffer.data());
    position += count;
    return count;
}

void MemoryStream::Write(ByteView bytes)
{
    content.resize(std::max<std::uint64_t>(content.size(), position + bytes.size()));
    std::ranges::copy(bytes, content.data() + position);
    position += bytes.size();
}

SubStream::SubStream(std::unique_ptr<Stream> whole, std::uint64_t offset, std::uint64_t length)
    : m_whole(std::move(whole)), m_offset(offset), m_length(length)
{
}

std::size_t SubStream::Read(std::span<std::byte> buffer)
{
    const std::lock_guard lock(m_mutex);
    m_whole->position = m_offset + position;
    const std::size_t count = m_whole->Read(buffer.first(ReadableCount(buffer.size(), position, m_length)));
    position += count;
    return count;
}

void SubStream::Write(ByteView)
{
    throw IoError("The stream is read-only.");
}

void SubStream::Close()
{
    const std::lock_guard lock(m_mutex);
    m_whole->Close();
}

std::unique_ptr<Stream> OpenForReading(const std::string& path)
{
    const std::optional<FileSlice> slice = Package::Locate(path);
    if (!slice)
        throw IoError(Format("There is no file '{0}'.", path));
    return std::make_unique<SubStream>(std::make_unique<FileStream>(slice->file, OpenMode::Read), slice->offset,
                                       slice->length);
}

} // namespace Engine
