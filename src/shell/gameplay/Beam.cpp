/*
 * Draws a straight beam by giving each line renderer the same two points. The renderers are
 * collected once at wake, and the first frame draws the stored ends through Set.
 */
#include "shell/gameplay/Beam.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

void ShowParticlesAt(Ref<SceneObject> particles, Vector3 position)
{
    // The particle objects are optional.
    if (!particles)
        return;
    particles->GetTransform().SetPosition(position);
    particles->SetActive(true);
}

} // namespace

ENGINE_REGISTER_TYPE(Beam);

void Beam::Set(Vector3 start, Vector3 end)
{
    // Storing the ends lets a call made before the first frame survive, since OnFirstFrame draws
    // from these fields.
    startPos = start;
    endPos = end;
    for (const Ref<LineRenderer> line : lineRenderers)
        if (line)
            line->points = {start, end};
    ShowParticlesAt(startPartcle, start);
    ShowParticlesAt(endPartcle, end);
}

void Beam::Dispose()
{
    for (const Ref<LineRenderer> line : lineRenderers)
        if (line)
            line->points.clear();
}

void Beam::DeclareFields(Fields& fields)
{
    fields.Add("startPartcle", startPartcle)
        .Add("endPartcle", endPartcle)
        .Add("startPos", startPos)
        .Add("endPos", endPos);
}

void Beam::OnWake()
{
    lineRenderers = Owner().GetComponentsInChildren<LineRenderer>(true);
}

void Beam::OnFirstFrame()
{
    Set(startPos, endPos);
}

} // namespace Zulmar
