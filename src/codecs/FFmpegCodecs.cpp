/*
 * Decodes sound files into 16-bit samples and MP4 files into RGBA pictures, using FFmpeg. A
 * StreamReader yields raw frames for both. Sound is decoded whole, passing through a Resampler
 * that must be flushed at the end, while video is pulled one picture at a time through Mp4Decoder.
 * ZulmarCodecs hands out the single shared instance.
 */
#include "codecs/StreamReader.h"
#include "engine/base/Error.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Codecs.h"

#include <cstring>

extern "C"
{
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine
{
namespace
{

/// Turns decoded sound of any format into the samples of an AudioClip.
class Resampler
{
public:
    /// Without a frame, it gives up what it has held back.
    void Append(const AVFrame* frame, std::vector<std::int16_t>& samples)
    {
        // The new frame carries the wanted format but no buffer; swr_convert_frame allocates one
        // of the right size.
        const CodecHandle<AVFrame, av_frame_free> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, AudioClip::Channels);
        converted->sample_rate = AudioClip::SampleRate;
        converted->format = AV_SAMPLE_FMT_S16;

        // A WAV file may give only the number of its channels, which would count as a change on the second frame.
        const CodecHandle<AVFrame, av_frame_free> source(frame ? av_frame_clone(frame) : nullptr);
        // Changes the clone, which shares the samples but has its own layout field, so the
        // decoder's frame stays as it was.
        if (source && source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&source->ch_layout, source->ch_layout.nb_channels);

        // The first call also configures the context from the two frames. A later frame in a
        // different input format gives an error, which CheckCodec throws.
        CheckCodec(swr_convert_frame(m_context.get(), converted.get(), source.get()));
        const auto* const first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // nb_samples counts per channel, and the channels are interleaved: 1024 stereo samples are
        // 2048 values.
        samples.insert(samples.end(), first, first + converted->nb_samples * AudioClip::Channels);
    }

private:
    CodecHandle<SwrContext, swr_free> m_context{swr_alloc()};
};

class Mp4Decoder final : public VideoDecoder
{
public:
    explicit Mp4Decoder(ByteView file) : m_reader(file, "mp4", AVMEDIA_TYPE_VIDEO) {}
    ~Mp4Decoder() override { sws_freeContext(m_converter); }

    bool ReadFrame(VideoFrame& frame) override
    {
        // The frame belongs to the reader and is valid until its next call, so it is converted at
        // once.
        const AVFrame* const decoded = m_reader.ReadFrame();
        if (!decoded)
            return false;
        ConvertPixels(*decoded, frame);

        const double tick = av_q2d(m_reader.Stream().time_base);
        // Each picture starts where the last one ended, so the times have no gaps and begin at 0.
        // The file's own timestamps are not used.
        frame.start = m_end;
        // Durations are in ticks of the stream: 512 ticks of 1/15360 s make 1/30 s. A missing
        // duration counts as UsualFrameSeconds, since a length of zero would stop the clock.
        m_end += decoded->pkt_duration > 0 ? decoded->pkt_duration * tick : UsualFrameSeconds;
        frame.end = m_end;
        return true;
    }

private:
    static constexpr double UsualFrameSeconds = 1.0 / 30;

    void ConvertPixels(const AVFrame& decoded, VideoFrame& frame)
    {
        const int width = frame.width = decoded.width;
        const int height = frame.height = decoded.height;
        // Returns the same converter while size and format stay the same; otherwise it frees the
        // old one and makes another. The result must therefore replace m_converter.
        m_converter = sws_getCachedContext(m_converter, width, height, static_cast<AVPixelFormat>(decoded.format),
                                           width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_converter)
            throw FormatError("The clip's pixel format is not supported.");
        const int* const matrix = sws_getCoefficients(decoded.colorspace);
        // Takes the matrix and range from the picture, and asks for full-range output. Brightness
        // 0 and 1 << 16, which is 1.0 in 16.16 fixed point, for contrast and saturation leave the
        // picture unaltered. It is repeated per picture because the converter may be new.
        sws_setColorspaceDetails(m_converter, matrix, decoded.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                                 1 << 16);

        AVFrame& converted = PaddedPicture(width, height);
        CheckCodec(
            sws_scale(m_converter, decoded.data, decoded.linesize, 0, height, converted.data, converted.linesize));

        const std::size_t rowSize = std::size_t{4} * width;
        frame.pixels.resize(rowSize * height);
        for (int row = 0; row < height; ++row)
            std::memcpy(&frame.pixels[rowSize * row],
                        converted.data[0] + std::ptrdiff_t{converted.linesize[0]} * (height - 1 - row), rowSize);
    }

    /// The converter writes whole blocks of pixels, past a row's end, so it gets a picture of its own.
    AVFrame& PaddedPicture(int width, int height)
    {
        if (m_padded->width != width || m_padded->height != height)
        {
            // Releases the old buffer and resets the fields, so size and format must be set again
            // before a buffer is requested.
            av_frame_unref(m_padded.get());
            m_padded->width = width;
            m_padded->height = height;
            m_padded->format = AV_PIX_FMT_RGBA;
            CheckCodec(av_frame_get_buffer(m_padded.get(), 0));
        }
        return *m_padded;
    }

    StreamReader m_reader;
    CodecHandle<AVFrame, av_frame_free> m_padded{av_frame_alloc()};
    // A plain pointer, because sws_getCachedContext frees and replaces it itself. The destructor
    // frees the last one, or does nothing for null.
    SwsContext* m_converter = nullptr;
    double m_end = 0;
};

class FFmpegCodecs final : public Codecs
{
public:
    FFmpegCodecs() { av_log_set_level(AV_LOG_QUIET); }

    std::vector<std::int16_t> DecodeSound(ByteView file) const override
    {
        StreamReader reader(file, "mp3,ogg,wav", AVMEDIA_TYPE_AUDIO);
        const AVFrame* frame = reader.ReadFrame();
        if (!frame)
            throw FormatError("The clip holds no sound.");

        Resampler resampler;
        std::vector<std::int16_t> samples;
        for (; frame; frame = reader.ReadFrame())
            resampler.Append(frame, samples);
        // Resampling holds back some samples until more input comes; without this call the end of
        // the clip would be missing.
        resampler.Append(nullptr, samples);
        samples.shrink_to_fit();
        return samples;
    }

    // The decoder reads from `file` as it goes, so the bytes must outlive it.
    std::unique_ptr<VideoDecoder> OpenVideo(ByteView file) const override { return std::make_unique<Mp4Decoder>(file); }
};

} // namespace
} // namespace Engine

const Engine::Codecs* ZulmarCodecs()
{
    // Created on the first call and kept until the program ends, so callers must not delete the
    // result.
    static const Engine::FFmpegCodecs codecs;
    return &codecs;
}
