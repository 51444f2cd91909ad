#pragma once

#include "engine/io/FileSystem.h"

#include <mutex>

namespace Engine
{

/// Bytes with a position, for one thread at a time. Every failure is an IoError, using a closed stream included.
class Stream
{
public:
    virtual ~Stream() = default;

    /// Fills `buffer`, moves on and answers the count, which is short only at the end.
    virtual std::size_t Read(std::span<std::byte> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;
    virtual std::uint64_t Length() = 0;
    virtual void Close() {}

    std::uint64_t position = 0;
};

class FileStream : public Stream
{
public:
    FileStream(const std::string& path, OpenMode mode);

    std::size_t Read(std::span<std::byte> buffer) override;
    void Write(ByteView bytes) override;
    std::uint64_t Length() override;
    void Close() override;

private:
    File& OpenFile() const;

    std::string m_path;
    std::unique_ptr<File> m_file;
};

class MemoryStream final : public Stream
{
public:
    explicit MemoryStream(Bytes bytes = {}) : content(std::move(bytes)) {}

    std::size_t Read(std::span<std::byte> buffer) override;
    void Write(ByteView bytes) override;
    std::uint64_t Length() override { return content.size(); }

    Bytes content;
};

/// A read-only part of another stream. Unlike other streams, it may be closed while another thread reads it.
class SubStream final : public Stream
{
public:
    SubStream(std::unique_ptr<Stream> whole, std::uint64_t offset, std::uint64_t length);

    std::size_t Read(std::span<std::byte> buffer) override;
    void Write(ByteView bytes) override;
    std::uint64_t Length() override { return m_length; }
    void Close() override;

private:
    std::mutex m_mutex;
    std::unique_ptr<Stream> m_whole;
    std::uint64_t m_offset;
    std::uint64_t m_length;
};

/// Reads a file, which may lie inside the package.
std::unique_ptr<Stream> OpenForReading(const std::string& path);

/// Hands the rest of `stream` to `take(std::span<std::byte>)`, in pieces that fit the processor's cache.
template <class Take>
void ForEachPiece(Stream& stream, Take take)
{
    constexpr std::size_t PieceSize = 131'072;

    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(PieceSize);
    while (const std::size_t count = stream.Read({buffer.get(), PieceSize}))
        take(std::span(buffer.get(), count));
}

} // namespace Engine
