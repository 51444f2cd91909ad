/*
 * Composes the screen from a list of views and skips the work when nothing has changed.
 * ForEachView produces the views in order; Draw paints and records them, while IsUnchanged
 * compares them with that record. Sources have to be prepared before either runs, as Refresh and
 * Capture do.
 */
#include "engine/render/Screen.h"

#include "engine/base/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRevision.h"

#include <algorithm>

namespace Engine
{

std::shared_ptr<Texture> Screen::Capture()
{
    const Device& device = Device::Current();
    const RenderTexture target(device.screenWidth, device.screenHeight, 24);
    DrawSource::PrepareAll();
    // A temporary Screen, so the record of what the window shows stays untouched.
    Screen().Draw(&target);

    auto picture = std::make_shared<Texture>(target.Width(), target.Height());
    target.ReadInto(*picture);
    const std::span<std::uint8_t> pixels = picture->EditPixels();
    // Every fourth byte from 3 on is an alpha value: 3, 7, 11.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return picture;
}

void Screen::DrawCameraTargets()
{
    // The size is read anew each turn, so the index stays in bounds if the list changes while a
    // camera renders.
    for (std::size_t i = 0; i < Camera::All().size(); ++i)
        if (Camera* const camera = Camera::All()[i]; camera->target)
            camera->Guard([camera] { camera->Render(); });
}

// Cameras of equal depth keep their order in Camera::All(), as upper_bound inserts behind equals:
// depths 1, 0, 1 become 0, 1, 1. m_list is refilled for each view, so a visitor must copy the
// calls it wants to keep.
template <class Visit>
void Screen::ForEachView(Visit visit)
{
    m_cameras.clear();
    for (const Camera* const camera : Camera::All())
        if (!camera->target)
            m_cameras.insert(std::ranges::upper_bound(m_cameras, camera->depth, {}, &Camera::depth), camera);

    const Vector2 size(Device::Current().screenWidth, Device::Current().screenHeight);
    visit(View::Flat(size, Colors::Black), {});
    for (const Camera* const camera : m_cameras)
    {
        m_list.Collect(camera);
        visit(View::Of(*camera), m_list.Calls());
    }
    m_list.Collect(nullptr);
    visit(View::Flat(size, std::nullopt), m_list.Calls());
}

bool Screen::Refresh()
{
    DrawSource::PrepareAll();
    if (IsUnchanged())
        return false;
    Draw(nullptr);
    return true;
}

bool Screen::IsUnchanged()
{
    if (m_revision != RenderRevision::Current())
        return false;
    bool same = true;
    std::span views(m_views);
    std::span<const DrawCall> drawn = m_calls;
    ForEachView(
        [&](const View& view, std::span<const DrawCall> calls)
        {
            // The counts are compared first, which keeps `first` within the recorded calls. After
            // a mismatch `same` stays false and the spans move no further.
            same = same && !views.empty() && views[0] == std::pair(view, calls.size()) &&
                   std::ranges::equal(calls, drawn.first(calls.size()));
            views = views.subspan(same ? 1 : 0);
            drawn = drawn.subspan(same ? calls.size() : 0);
        });
    // Left-over views mean that a camera has gone. The revision is checked again because
    // collecting the calls may itself have changed a mesh or texture.
    return same && views.empty() && m_revision == RenderRevision::Current();
}

void Screen::Draw(const RenderTexture* target)
{
    // Taken before painting, so a change made meanwhile leads to another draw at the next Refresh.
    m_revision = RenderRevision::Current();
    m_views.clear();
    m_calls.clear();
    ForEachView(
        [&](const View& view, std::span<const DrawCall> calls)
        {
            Paint(target, view, calls);
            m_views.emplace_back(view, calls.size());
            m_calls.insert(m_calls.end(), calls.begin(), calls.end());
        });
}

} // namespace Engine
