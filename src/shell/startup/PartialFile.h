#pragma once

#include "engine/http/HttpClient.h"
#include "engine/io/FileSystem.h"

namespace Zulmar
{

/// The temporary file of a download, and the rules by which an answer may continue it. Failures are Engine::Error.
class PartialFile
{
public:
    /// Made when missing. The position is its last byte, so that even a complete file has a range to ask for.
    explicit PartialFile(std::string path);

    std::int64_t Position() const { return m_position; }

    /// Where the request's range begins: nothing while the file is empty, since then the whole file is wanted.
    std::optional<std::uint64_t> RangeStart() const;

    /// Takes the answer to a request for the bytes from the position on, and gives the size of the whole file.
    /// An answer that holds the whole file empties this one. Throws for one that does not lead to the end.
    std::int64_t Accept(const Engine::HttpHead& head);

    void Append(Engine::ByteView bytes);
    void Empty();

private:
    std::string m_path;
    std::unique_ptr<Engine::File> m_file;
    std::int64_t m_position;
};

} // namespace Zulmar
