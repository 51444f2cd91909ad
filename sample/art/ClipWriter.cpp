/*
 * Encodes generated pictures or samples into a media file with FFmpeg. WriteVideo and WriteSound
 * configure an encoder, then refill one reusable frame and send it off with a timestamp counted in
 * ticks of the encoder's time base. Packets that come back are rescaled to the stream's time base
 * and written at once. A failure seen by Check ends the work with an exception.
 */
#include "ClipWriter.h"

#include <stdexcept>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Art
{
namespace
{

/// A file with one stream: set `encoder` up, Open, then fill and Write `frame` for each frame, then Finish.
class ClipWriter
{
public:
    ClipWriter(std::string path, const char* codec)
        : encoder(avcodec_alloc_context3(avcodec_find_encoder_by_name(codec))), m_path(std::move(path))
    {
    }
    // The class owns raw FFmpeg pointers, so a copy would free them twice.
    ClipWriter(const ClipWriter&) = delete;
    ClipWriter& operator=(const ClipWriter&) = delete;

    ~ClipWriter()
    {
        av_packet_free(&m_packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        avformat_free_context(m_file);
    }

    void Open()
    {
        // With no format named, FFmpeg picks the container from the extension of the path.
        Check(avformat_alloc_output_context2(&m_file, nullptr, nullptr, m_path.c_str()));
        m_file->flags |= AVFMT_FLAG_BITEXACT;
        // Must be set before the encoder opens. The global header puts the codec's setup data in
        // the context, where MP4 needs it, instead of in the key frames.
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        Check(avcodec_open2(encoder, nullptr, nullptr));
        AVStream* const stream = avformat_new_stream(m_file, nullptr);
        stream->time_base = encoder->time_base;
        // Comes after avcodec_open2, which fills in the setup data copied here.
        Check(avcodec_parameters_from_context(stream->codecpar, encoder));
        Check(avio_open(&m_file->pb, m_path.c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(m_file, nullptr));

        frame->format = stream->codecpar->format;
        frame->width = encoder->width;
        frame->height = encoder->height;
        // Video encoders leave frame_size at 0, and the buffer is then sized by width and height.
        // For sound it is the number of samples the encoder wants at a time.
        frame->nb_samples = encoder->frame_size;
        frame->ch_layout = encoder->ch_layout;
        Check(av_frame_get_buffer(frame, 0));
    }

    void Write(std::int64_t time)
    {
        frame->pts = time;
        Encode(frame);
        // The encoder may still hold the buffer. This gives the frame its own copy then, so the
        // next fill cannot change a queued picture.
        Check(av_frame_make_writable(frame));
    }

    void Finish()
    {
        // A null frame drains the encoder, so delayed packets get out before the trailer.
        Encode(nullptr);
        Check(av_write_trailer(m_file));
        Check(avio_closep(&m_file->pb));
    }

    AVCodecContext* encoder;
    AVFrame* frame = av_frame_alloc();

private:
    void Check(int result) const
    {
        if (result < 0)
            throw std::runtime_error("Cannot write " + m_path);
    }

    void Encode(const AVFrame* next)
    {
        Check(avcodec_send_frame(encoder, next));
        while (avcodec_receive_packet(encoder, m_packet) == 0)
        {
            // Counted in encoder ticks, so it must come before the rescale.
            m_packet->duration = std::max<std::int64_t>(m_packet->duration, 1);
            av_packet_rescale_ts(m_packet, encoder->time_base, m_file->streams[0]->time_base);
            Check(av_interleaved_write_frame(m_file, m_packet));
        }
    }

    std::string m_path;
    AVFormatContext* m_file = nullptr;
    AVPacket* m_packet = av_packet_alloc();
};

} // namespace

void WriteVideo(const std::string& path, int count, const std::function<Picture(int)>& pictureAt)
{
    // Picture 0 is painted here for its size and again in the loop. Later pictures must have the
    // same size.
    const auto [width, height, firstPixels] = pictureAt(0);
    ClipWriter clip(path, "libx264");
    clip.encoder->width = width;
    clip.encoder->height = height;
    clip.encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    clip.encoder->time_base = {1, 24};
    av_opt_set(clip.encoder->priv_data, "crf", "19", 0);
    clip.Open();

    SwsContext* const converter = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                                 SWS_BICUBIC, nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i)
    {
        const Picture picture = pictureAt(i);
        const std::uint8_t* const planes[4] = {picture.rgba.data()};
        const int strides[4] = {4 * width};
        sws_scale(converter, planes, strides, 0, height, clip.frame->data, clip.frame->linesize);
        // Picture 48 is shown at 48 / 24 = 2 seconds.
        clip.Write(i);
    }
    sws_freeContext(converter);
    clip.Finish();
}

void WriteSound(const std::string& path, float seconds, const std::function<float(float)>& wave)
{
    constexpr int rate = 44100;
    ClipWriter clip(path, "libmp3lame");
    clip.encoder->sample_rate = rate;
    clip.encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    clip.encoder->time_base = {1, rate};
    av_channel_layout_default(&clip.encoder->ch_layout, 1);
    clip.Open();

    // Whole frames are written, so the sound may run past `seconds`: 0.12 s is 5292 samples, which
    // takes five MP3 frames of 1152, or 5760.
    for (int first = 0; first < seconds * rate; first += clip.frame->nb_samples)
    {
        for (int i = 0; i < clip.frame->nb_samples; ++i)
            reinterpret_cast<float*>(clip.frame->data[0])[i] = wave(static_cast<float>(first + i) / rate);
        clip.Write(first);
    }
    clip.Finish();
}

} // namespace Art
