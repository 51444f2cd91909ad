/*
 * Feeds a file in memory to FFmpeg and returns the decoded frames of one stream. The constructor
 * opens the container and then the decoder, which needs the stream chosen there. ReadFrame takes
 * frames from the decoder and calls FeedDecoder whenever it runs dry; the library fetches bytes
 * through Read and Seek, which share m_position.
 */
#include "codecs/StreamReader.h"

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine
{

int CheckCodec(int result)
{
    // Non-negative results may carry a value, such as a stream index, and so are passed on.
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw FormatError(std::string("The clip cannot be decoded: ") + text.data());
}

void FreeCodecInput(AVIOContext** input)
{
    av_free((*input)->buffer);
    avio_context_free(input);
}

StreamReader::StreamReader(ByteView file, const char* containers, AVMediaType type) : m_file(file)
{
    OpenContainer(containers);
    OpenDecoder(type);
}

const AVFrame* StreamReader::ReadFrame()
{
    int result = 0;
    // EAGAIN means that the decoder needs more input. One frame may take several packets, and
    // packets of other streams add nothing, hence the loop.
    while ((result = avcodec_receive_frame(m_decoder.get(), m_frame.get())) == AVERROR(EAGAIN))
        FeedDecoder();
    if (result == AVERROR_EOF)
        return nullptr;
    CheckCodec(result);
    return m_frame.get();
}

void StreamReader::OpenContainer(const char* containers)
{
    constexpr int bufferSize = 32 * 1024;
    const auto read = [](void* self, std::uint8_t* buffer, int size)
    { return static_cast<StreamReader*>(self)->Read(buffer, size); };
    const auto seek = [](void* self, std::int64_t offset, int origin)
    { return static_cast<StreamReader*>(self)->Seek(offset, origin); };
    // The library keeps `this` for its callbacks, so the reader must stay at its address. The
    // buffer comes from av_malloc because the library may reallocate it.
    m_input.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(bufferSize)), bufferSize, 0, this, read,
                                     nullptr, seek));

    // A failed opening frees the container.
    AVFormatContext* container = avformat_alloc_context();
    container->pb = m_input.get();
    // The container frees this string itself, so it needs a copy from FFmpeg's allocator.
    container->format_whitelist = av_strdup(containers);
    CheckCodec(avformat_open_input(&container, nullptr, nullptr, nullptr));
    // Owned only from here on, because avformat_open_input has already freed the container if it
    // failed.
    m_container.reset(container);
    CheckCodec(avformat_find_stream_info(container, nullptr));
}

void StreamReader::OpenDecoder(AVMediaType type)
{
    const AVCodec* codec = nullptr;
    m_stream = CheckCodec(av_find_best_stream(m_container.get(), type, -1, -1, &codec, 0));
    m_decoder.reset(avcodec_alloc_context3(codec));
    CheckCodec(avcodec_parameters_to_context(m_decoder.get(), Stream().codecpar));
    m_decoder->pkt_timebase = Stream().time_base;
    CheckCodec(avcodec_open2(m_decoder.get(), codec, nullptr));
}

void StreamReader::FeedDecoder()
{
    const int result = av_read_frame(m_container.get(), m_packet.get());
    // Releases the packet on every way out, including a throw from CheckCodec.
    const ScopeExit release([this] { av_packet_unref(m_packet.get()); });
    // A null packet starts draining: the decoder gives out the frames it still holds and then
    // reports the end.
    if (result == AVERROR_EOF)
        CheckCodec(avcodec_send_packet(m_decoder.get(), nullptr));
    else if (CheckCodec(result); m_packet->stream_index == m_stream)
        CheckCodec(avcodec_send_packet(m_decoder.get(), m_packet.get()));
}

int StreamReader::Read(std::uint8_t* buffer, int size)
{
    if (m_position >= m_file.size())
        return AVERROR_EOF;
    // With 100,000 bytes and requests of 32,768, three reads are full and the fourth gets 1,696.
    const std::size_t count = std::min<std::size_t>(size, m_file.size() - m_position);
    std::memcpy(buffer, &m_file[m_position], count);
    m_position += count;
    return static_cast<int>(count);
}

std::int64_t StreamReader::Seek(std::int64_t offset, int origin)
{
    // A question about the size, which must not move the position.
    if (origin == AVSEEK_SIZE)
        return std::ssize(m_file);
    // Accepts absolute positions alone, ignoring the force flag. A position past the end is
    // allowed, and the next Read then reports the end.
    if ((origin & ~AVSEEK_FORCE) != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    m_position = offset;
    return offset;
}

} // namespace Engine
