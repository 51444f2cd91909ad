#pragma once

#include "engine/base/Signal.h"
#include "engine/media/Codecs.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

#include <optional>

namespace Engine
{

class VideoStream;

/// Where a VideoPlayer's frames go, besides its CurrentTexture.
enum class VideoOutput
{
    None,
    NearPlane, ///< Over all else that `camera` draws, filling its viewport; what does not fit is cut off.
    Target     ///< Into `targetTexture`, stretched to fit.
};

constexpr std::string_view EnumNames(VideoOutput)
{
    return "None NearPlane Target";
}

/// Shows the pictures of a clip in real time, without its sound. Decoding runs on another thread; when that falls
/// behind, the clip waits for it and the game does not.
///
///     player->onError.Add({this, &Intro::Skip});
///     player->Play();
///
/// Its signals come in its step, never inside Play. It stops when it is disabled. Decoding starts in the step after
/// Play, once the frame that asked has been drawn: the decoder's thread loads the codecs' library first, and while a
/// library loads, drawing with a shader that has not been drawn with before waits for it.
class VideoPlayer final : public SceneComponent, private DrawSource
{
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts `clip`, unless it is under way or the player is disabled. It plays `clip` and `loop` as they are now,
    /// whatever they become later. No clip, or a broken one, leads to onError.
    void Play();

    /// Also forgets the picture.
    void Stop();

    /// From its first frame until it ends. The last frame stays after the end.
    bool IsPlaying() const { return m_stream && m_texture; }

    /// The frame that shows now; empty before the first.
    const std::shared_ptr<Texture>& CurrentTexture() const { return m_texture; }

    void DeclareFields(Fields& fields) override;

    std::shared_ptr<VideoClip> clip;
    bool loop = false; ///< Read by Play.
    bool playOnEnable = false;

    VideoOutput output = VideoOutput::None;
    Ref<Camera> camera;
    float alpha = 1; ///< Of the picture on the near plane.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first frame shows.
    Signal<void(VideoPlayer& player)> onStarted;

    /// It has stopped, and the error was logged.
    Signal<void(VideoPlayer& player, const std::string& message)> onError;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Submit(DrawList& list) override;

    void Advance();
    void ShowFrame();
    void Fail(const std::string& message);

    std::unique_ptr<VideoStream> m_stream;
    std::optional<std::int64_t> m_askedInFrame; ///< Of a Play whose stream has yet to start.
    std::shared_ptr<VideoClip> m_clip;          ///< What Play found in `clip`.
    bool m_loop = false;
    VideoFrame m_frame;
    std::shared_ptr<Texture> m_texture;
    double m_time = 0;
};

} // namespace Engine
