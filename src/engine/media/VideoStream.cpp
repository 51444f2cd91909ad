#include "engine/media/VideoStream.h"

#include "engine/base/Error.h"

#include <utility>

namespace Engine
{

VideoStream::VideoStream(std::shared_ptr<const VideoClip> clip, bool loop)
    : m_clip(std::move(clip)), m_loop(loop), m_thread([this] { Run(); })
{
}

VideoStream::~VideoStream()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_roomOrStop.notify_one();
    m_thread.join();
}

bool VideoStream::TakeFrame(double time, VideoFrame& frame)
{
    const std::scoped_lock lock(m_mutex);
    if (m_ready.empty() && !m_error.empty())
        throw Error(m_error);

    bool taken = false;
    for (; !m_ready.empty() && m_ready.front().start <= time; m_ready.pop_front())
    {
        m_spare = std::move(frame.pixels);
        frame = std::move(m_ready.front());
        taken = true;
    }
    if (taken)
        m_roomOrStop.notify_one();
    return taken;
}

bool VideoStream::HasEnded() const
{
    const std::scoped_lock lock(m_mutex);
    return m_decoded && m_ready.empty();
}

void VideoStream::Run()
{
    try
    {
        Decode();
        const std::scoped_lock lock(m_mutex);
        m_decoded = true;
    }
    catch (const std::exception& error)
    {
        const std::scoped_lock lock(m_mutex);
        m_error = error.what();
    }
}

void VideoStream::Decode()
{
    if (!m_clip)
        throw Error("There is no clip.");
    VideoFrame frame;
    double end = 0;
    do
    {
        const std::unique_ptr<VideoDecoder> decoder = Codecs::Get().OpenVideo(m_clip->bytes);
        if (!decoder->ReadFrame(frame))
            throw FormatError("The clip holds no picture.");
        const double passStart = end;
        do
        {
            frame.start += passStart;
            end = frame.end += passStart;
            if (!Offer(frame))
                return;
        } while (decoder->ReadFrame(frame));
    } while (m_loop);
}

bool VideoStream::Offer(VideoFrame& frame)
{
    std::unique_lock lock(m_mutex);
    m_roomOrStop.wait(lock, [this] { return m_stopping || m_ready.size() < FramesAhead; });
    m_ready.push_back(std::exchange(frame, {.pixels = std::move(m_spare)}));
    return !m_stopping;
}

} // namespace Engine
