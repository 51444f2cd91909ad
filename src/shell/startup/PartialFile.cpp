#include "shell/startup/PartialFile.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

using namespace Engine;

namespace Zulmar
{

PartialFile::PartialFile(std::string path)
    : m_path(std::move(path)), m_file(FileSystem::Current().Open(m_path, OpenMode::Update)),
      m_position(std::max<std::uint64_t>(m_file->Size(), 1) - 1)
{
}

std::optional<std::uint64_t> PartialFile::RangeStart() const
{
    if (m_file->Size() == 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(m_position);
}

std::int64_t PartialFile::Accept(const HttpHead& head)
{
    constexpr int WholeFile = 200;
    constexpr int PartOfFile = 206;
    head.RequireSuccess();
    if (!head.contentLength)
        throw Error("The server does not say how long the file is.");
    if (head.status == WholeFile)
    {
        Empty();
        return *head.contentLength;
    }

    const std::uint64_t end = m_position + *head.contentLength;
    const std::optional<HttpRange>& range = head.contentRange;
    if (head.status != PartOfFile || !range || std::cmp_not_equal(range->first, m_position) || range->last + 1 != end ||
        range->total.value_or(end) != end || !std::in_range<std::int64_t>(end))
        throw Error(Format("The server's answer is not the bytes from {0} to the end.", m_position));
    return end;
}

void PartialFile::Append(ByteView bytes)
{
    // The disk writes while the rest arrives, so that the sync at the end is short.
    constexpr std::int64_t SyncStep = 16 << 20;
    m_file->Write(m_position, bytes);
    if ((m_position + std::ssize(bytes)) / SyncStep != m_position / SyncStep)
        m_file->StartSync();
    m_position += std::ssize(bytes);
}

void PartialFile::Empty()
{
    // Some file systems write a file out at once on closing when it was truncated, so an empty one is left alone.
    if (m_file->Size() > 0)
        m_file = FileSystem::Current().Open(m_path, OpenMode::Replace);
    m_position = 0;
}

} // namespace Zulmar
