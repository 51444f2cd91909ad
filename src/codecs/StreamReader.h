#pragma once

#include "engine/base/Bytes.h"

#include <memory>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine
{

/// Owns a thing that `Free` releases through the address of its pointer.
template <class T, void (*Free)(T**)>
struct FreedBy
{
    void operator()(T* thing) const { Free(&thing); }
};

template <class T, void (*Free)(T**)>
using CodecHandle = std::unique_ptr<T, FreedBy<T, Free>>;

/// Answers `result`, or throws a FormatError when it is an error code.
int CheckCodec(int result);

/// Frees the buffer too, which the library may have exchanged.
void FreeCodecInput(AVIOContext** input);

/// Decodes the main sound or picture stream of a file in memory. Every failure is a FormatError.
class StreamReader
{
public:
    /// `file` must outlive the reader. `containers` lists the accepted ones, so that a file cannot turn out to be
    /// a playlist that opens others.
    StreamReader(ByteView file, const char* containers, AVMediaType type);
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    /// Valid until the next call; nothing at the end.
    const AVFrame* ReadFrame();

    const AVStream& Stream() const { return *m_container->streams[m_stream]; }

private:
    void OpenContainer(const char* containers);
    void OpenDecoder(AVMediaType type);
    void FeedDecoder();
    int Read(std::uint8_t* buffer, int size);
    std::int64_t Seek(std::int64_t offset, int origin);

    ByteView m_file;
    std::size_t m_position = 0;
    CodecHandle<AVIOContext, FreeCodecInput> m_input;
    CodecHandle<AVFormatContext, avformat_close_input> m_container;
    CodecHandle<AVCodecContext, avcodec_free_context> m_decoder;
    CodecHandle<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    CodecHandle<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    int m_stream = 0;
};

} // namespace Engine
