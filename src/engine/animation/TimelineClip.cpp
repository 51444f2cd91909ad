/*
 * Reads clips and applies them to a tree of objects. Posing samples each track at the given time
 * and writes the result to the object found by its path. It keeps no state between calls, so times
 * may come in any order.
 */
#include "engine/animation/TimelineClip.h"

#include "engine/io/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{

std::shared_ptr<Asset> ReadTimelineClip(JsonDocument& document)
{
    const auto clip = std::make_shared<TimelineClip>();
    ReadValue(document.Root(), *clip);
    // Zero is accepted, and TimelinePlayer checks for it before it wraps the time.
    if (const JsonNode duration = document.Root()["duration"]; clip->duration < 0)
        duration.Fail("must not be negative");
    return clip;
}

const AssetFormat s_clipFormat(".clip", ReadTimelineClip);

Vector3 ValueOfTrack(const TimelineClip::Track& track, float time)
{
    // A track writes all three axes, so one with keys on x alone still sets y and z to this value.
    // For a scale, 0 would flatten the object.
    const float neutral = track.part == PosePart::Scale ? 1 : 0;
    const auto read = [&](const Curve& axis) { return axis.keys.empty() ? neutral : axis.Evaluate(time); };
    return {read(track.x), read(track.y), read(track.z)};
}

} // namespace

void TimelineClip::Track::DeclareFields(Fields& fields)
{
    fields.Add("path", path).Add("part", part).Add("x", x).Add("y", y).Add("z", z);
}

void TimelineClip::Pose(SceneObject& root, float time) const
{
    // Tracks apply in list order, so the last one wins where two set the same part of an object.
    for (const Track& track : tracks)
    {
        const Ref<SceneObject> object = root.Find(track.path);
        if (!object)
            continue;
        const Vector3 value = ValueOfTrack(track, time);
        if (track.part == PosePart::Position)
            object->GetTransform().SetLocalPosition(value);
        else if (track.part == PosePart::Rotation)
            object->GetTransform().SetLocalEulerAngles(value);
        else
            object->GetTransform().SetLocalScale(value);
    }
}

void TimelineClip::DeclareFields(Fields& fields)
{
    fields.Add("duration", duration).Add("tracks", tracks);
}

} // namespace Engine
