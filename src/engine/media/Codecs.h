#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>
#include <memory>

namespace Engine
{

struct VideoFrame
{
    int width = 0;
    int height = 0;
    double start = 0; ///< In seconds from the clip's beginning, like `end`.
    double end = 0;
    Bytes pixels; ///< Red, green, blue and opacity, a byte each; the bottom row first.
};

/// Reads the pictures of one clip in order. For one thread at a time.
class VideoDecoder
{
public:
    virtual ~VideoDecoder() = default;

    /// False at the clip's end. Throws FormatError.
    virtual bool ReadFrame(VideoFrame& frame) = 0;
};

/// The decoders of sound and video. They bring some hundred shared libraries with them, which take longer to load
/// than all the rest of the start-up, so they live in a library of their own (src/codecs). Any thread.
class Codecs
{
public:
    /// Loads that library on first use; do that off the main thread where you can. Throws an Error when it is missing.
    static const Codecs& Get();

    virtual ~Codecs() = default;

    /// The samples of an AudioClip. Throws FormatError.
    virtual std::vector<std::int16_t> DecodeSound(ByteView file) const = 0;

    /// `file` is an MP4 file, and must outlive the decoder. Throws FormatError.
    virtual std::unique_ptr<VideoDecoder> OpenVideo(ByteView file) const = 0;
};

} // namespace Engine

/// The one symbol of the codec library.
extern "C" [[gnu::visibility("default")]] const Engine::Codecs* ZulmarCodecs();
