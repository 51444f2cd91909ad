#pragma once

#include "engine/io/Stream.h"

#include <functional>
#include <unordered_map>

namespace Framework
{

/// Assets in one file, behind an index; docs/resource-formats.md gives its bytes. Making one costs nothing: the
/// first read, which belongs on a worker, opens it. Any thread may read.
class ResourceBundle
{
public:
    struct Member
    {
        std::string name;
        Engine::Bytes content;
    };

    /// The file that holds `members`.
    static Engine::Bytes Pack(std::span<const Member> members);

    explicit ResourceBundle(std::function<std::shared_ptr<Engine::Stream>()> open) : m_open(std::move(open)) {}

    /// Throws IoError or FormatError.
    Engine::Bytes Read(const std::string& assetName);

private:
    struct Extent
    {
        std::uint64_t offset;
        std::uint64_t length;
    };

    void Open();

    std::mutex m_mutex;
    std::function<std::shared_ptr<Engine::Stream>()> m_open;
    std::shared_ptr<Engine::Stream> m_stream;
    std::unordered_map<std::string, Extent> m_index;
};

} // namespace Framework
