#pragma once

#include "engine/media/Codecs.h"
#include "engine/media/VideoClip.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine
{

/// Decodes a clip on a thread of its own, a few frames ahead of whoever takes them.
class VideoStream
{
public:
    /// With `loop` it never ends, and its times run on from one pass to the next.
    VideoStream(std::shared_ptr<const VideoClip> clip, bool loop);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    /// Waits for the frame that is being decoded.
    ~VideoStream();

    /// Puts the latest ready frame that starts by `time` into `frame`, whose memory is used again, and answers
    /// whether there was one. It never waits. Throws the decoder's Error once the frames before it are taken.
    bool TakeFrame(double time, VideoFrame& frame);

    /// Whether the last frame has been taken.
    bool HasEnded() const;

private:
    static constexpr std::size_t FramesAhead = 3;

    void Run();
    void Decode();

    /// Waits for room, and leaves spare memory in `frame`. False when the stream is to stop.
    bool Offer(VideoFrame& frame);

    const std::shared_ptr<const VideoClip> m_clip;
    const bool m_loop;

    mutable std::mutex m_mutex;
    std::condition_variable m_roomOrStop;
    std::deque<VideoFrame> m_ready;
    Bytes m_spare;
    std::string m_error;
    bool m_decoded = false;
    bool m_stopping = false;

    std::thread m_thread;
};

} // namespace Engine
