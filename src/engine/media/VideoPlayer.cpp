#include "engine/media/VideoPlayer.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/media/VideoStream.h"

#include <climits>
#include <cstring>

namespace Engine
{

ENGINE_REGISTER_TYPE(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play()
{
    // Its parent may start it while waking, before its own turn to be enabled has come.
    if (m_stream || m_askedInFrame || !Enabled() || !Owner().ActiveInHierarchy())
        return;
    Stop();
    m_askedInFrame = Time::FrameCount();
    m_clip = clip;
    m_loop = loop;
}

void VideoPlayer::Stop()
{
    m_askedInFrame.reset();
    m_clip.reset();
    m_stream.reset();
    m_texture.reset();
    m_frame = {};
    m_time = 0;
}

void VideoPlayer::DeclareFields(Fields& fields)
{
    fields.Add("clip", clip).Add("loop", loop).Add("playOnEnable", playOnEnable);
    fields.Add("output", output).Add("camera", camera).Add("alpha", alpha);
}

void VideoPlayer::OnEnabled()
{
    StartDrawing();
    if (playOnEnable)
        Play();
}

void VideoPlayer::OnDisabled()
{
    StopDrawing();
    Stop();
}

void VideoPlayer::OnFrame()
{
    if (m_askedInFrame && Time::FrameCount() > *m_askedInFrame)
    {
        m_askedInFrame.reset();
        m_stream = std::make_unique<VideoStream>(m_clip, m_loop);
    }
    if (!m_stream)
        return;
    const bool wasPlaying = IsPlaying();
    try
    {
        Advance();
    }
    catch (const Error& error)
    {
        return Fail(error.what());
    }
    if (!wasPlaying && m_texture)
        onStarted(*this);
}

void VideoPlayer::Submit(DrawList& list)
{
    if (output != VideoOutput::NearPlane || !m_texture || !camera || list.GetCamera() != camera.Get())
        return;
    const float excess = camera->Aspect() * m_texture->Height() / m_texture->Width();
    const Vector2 margin = (1.0f - glm::min(Vector2(excess, 1 / excess), 1.0f)) / 2.0f;

    DrawCall call;
    call.mesh = &Mesh::UnitQuad();
    call.texture = m_texture.get();
    call.tint.a = alpha;
    call.uvRect = {margin, 1.0f - margin};
    call.inViewport = true;
    list.BeginGroup(INT_MAX, camera->GetTransform().Position());
    list.Add(call);
}

void VideoPlayer::Advance()
{
    if (m_texture)
        m_time += Time::UnscaledDeltaTime();
    if (m_stream->TakeFrame(m_time, m_frame))
        ShowFrame();
    if (m_time < m_frame.end)
        return;
    m_time = m_frame.end;
    if (m_stream->HasEnded())
        m_stream.reset();
}

void VideoPlayer::ShowFrame()
{
    if (!m_texture || m_texture->Size() != Vector2(m_frame.width, m_frame.height))
        m_texture = std::make_shared<Texture>(m_frame.width, m_frame.height);
    std::memcpy(m_texture->EditPixels().data(), m_frame.pixels.data(), m_frame.pixels.size());
    if (output == VideoOutput::Target && targetTexture)
        targetTexture->CopyFrom(*m_texture);
}

void VideoPlayer::Fail(const std::string& message)
{
    Log::Error(Format("{0} cannot play '{1}': {2}", Owner().Path(), m_clip ? m_clip->name : "", message));
    Stop();
    onError(*this, message);
}

} // namespace Engine
