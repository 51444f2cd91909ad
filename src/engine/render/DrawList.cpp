/*
 * Gathers what is to be drawn and puts it in order. DrawSources stand in one process-wide list and
 * remember their place in it; Collect visits them, and they add groups of calls through BeginGroup
 * and Add. The groups are then sorted, and their ranges of m_added are copied one after another
 * into m_sorted.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Error.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <tuple>

namespace Engine
{
namespace
{

// In the order they started. One that stops leaves a gap, so that hiding a thousand at once costs no more than that.
std::vector<DrawSource*> s_drawSources;
std::size_t s_drawSourceGaps = 0;

template <class Visit>
void VisitDrawSources(Visit visit)
{
    // Goes by index, as a visit may start another source and so move the vector's storage. The try
    // is inside the loop, so one failing source does not stop the rest.
    for (std::size_t i = 0; i < s_drawSources.size(); ++i)
    {
        try
        {
            if (DrawSource* const source = s_drawSources[i])
                visit(*source);
        }
        catch (...)
        {
            LogCurrentError("Drawing");
        }
    }
}

} // namespace

bool DrawList::Sees(int layer) const
{
    return m_camera && m_camera->Sees(layer);
}

void DrawList::BeginGroup(int sortingOrder, Vector3 position)
{
    const float distance = TransformPoint(m_view, position).z;
    // A NaN would break the strict order that the sort needs, so it counts as 0.
    m_groups.push_back({sortingOrder, std::isnan(distance) ? 0 : distance, m_added.size(), m_added.size()});
}

void DrawList::Add(const DrawCall& call)
{
    // Only a list without groups gets this default; otherwise a draw joins the last group begun,
    // even another source's.
    if (m_groups.empty())
        BeginGroup(0, {});
    if (!call.mesh || call.mesh->Indices().empty())
        return;
    m_added.push_back(call);
    m_groups.back().end = m_added.size();
}

void DrawList::Collect(const Camera* camera)
{
    m_camera = camera;
    m_view = camera ? camera->ViewMatrix() : Matrix4();
    m_groups.clear();
    m_added.clear();
    VisitDrawSources([this](DrawSource& source) { source.Submit(*this); });

    std::ranges::sort(m_groups, {},
                      [](const Group& group) { return std::tuple(group.sortingOrder, -group.distance, group.first); });
    m_sorted.clear();
    for (const Group& group : m_groups)
        m_sorted.insert(m_sorted.end(), m_added.data() + group.first, m_added.data() + group.end);
}

void DrawSource::PrepareAll()
{
    VisitDrawSources([](DrawSource& source) { source.PrepareToDraw(); });
}

void DrawSource::StartDrawing()
{
    if (m_place != SIZE_MAX)
        return;
    // Compacts once more than half the places are gaps, with 10 places at 6 gaps. The survivors
    // need their new places, by which StopDrawing finds them.
    if (s_drawSourceGaps * 2 > s_drawSources.size())
    {
        std::erase(s_drawSources, nullptr);
        s_drawSourceGaps = 0;
        for (std::size_t i = 0; i < s_drawSources.size(); ++i)
            s_drawSources[i]->m_place = i;
    }
    m_place = s_drawSources.size();
    s_drawSources.push_back(this);
}

void DrawSource::StopDrawing()
{
    if (m_place == SIZE_MAX)
        return;
    s_drawSources[std::exchange(m_place, SIZE_MAX)] = nullptr;
    ++s_drawSourceGaps;
}

} // namespace Engine
