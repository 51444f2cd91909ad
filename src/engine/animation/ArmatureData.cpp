/*
 * Loads an armature from its document and turns the bone names in it into indices. The constructor
 * first reads the plain fields, then links parents, slots and tracks to bones, and last checks the
 * animations and puts their events in order. The order matters, since every lookup searches the
 * bone list that the read has filled. The playback code relies on the checks made here.
 */
#include "engine/animation/ArmatureData.h"

#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <span>

namespace Engine
{

namespace
{

// Bounds the rounds that one frame can hold.
constexpr float ShortestAnimation = 0.01f;

// The first bone of that name wins, so a later duplicate can't be reached by name.
int IndexOfBone(std::span<const ArmatureData::Bone> bones, const std::string& name, const JsonNode& where)
{
    const auto found = std::ranges::find(bones, name, &ArmatureData::Bone::name);
    if (found == bones.end())
        where.Fail(Format("no bone '{0}' has been declared", name));
    return static_cast<int>(found - bones.begin());
}

const AssetFormat s_armatureFormat(".armature", [](JsonDocument& document) -> std::shared_ptr<Asset>
                                   { return std::make_shared<ArmatureData>(document); });

} // namespace

ArmatureData::ArmatureData(JsonDocument& document)
{
    const JsonNode root = document.Root();
    Fields().Add("texture", texture).Add("bones", bones).Add("slots", slots).Add("animations", animations).Read(root);

    // Only the bones before this one are searched, so a parent must be listed first and no cycle
    // can form. With hip and then leg, leg searches {hip} and gets 0; listed the other way round,
    // leg searches nothing and loading fails.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (!bones[i].parent.empty())
            bones[i].parentIndex = IndexOfBone(std::span(bones).first(i), bones[i].parent, root["bones"]);
    for (Slot& slot : slots)
        slot.boneIndex = IndexOfBone(bones, slot.bone, root["slots"]);
    for (Animation& animation : animations)
    {
        const JsonNode where = root["animations"];
        // ArmatureState::Advance subtracts the duration once a round, so a duration of 0 would
        // keep it looping forever.
        if (animation.duration < ShortestAnimation)
            where.Fail(Format("'{0}' must last at least {1} seconds", animation.name, ShortestAnimation));
        for (Track& track : animation.tracks)
            track.boneIndex = IndexOfBone(bones, track.bone, where);
        for (const Cue& cue : animation.events)
            if (cue.time < 0 || cue.time > animation.duration)
                where.Fail(Format("the event '{0}' lies outside '{1}'", cue.name, animation.name));
        // ArmatureState::Advance stops at the first event that is still to come, so an unsorted
        // one would be raised late. Events at equal times may end up in either order.
        std::ranges::sort(animation.events, {}, &Cue::time);
    }
}

void ArmatureData::Bone::DeclareFields(Fields& fields)
{
    fields.Add("name", name).Add("parent", parent);
    fields.Add("position", position).Add("rotation", rotation).Add("scale", scale);
}

void ArmatureData::Slot::DeclareFields(Fields& fields)
{
    fields.Add("bone", bone).Add("rect", rect).Add("size", size).Add("pivot", pivot).Add("color", color);
}

void ArmatureData::Track::DeclareFields(Fields& fields)
{
    fields.Add("bone", bone).Add("x", x).Add("y", y).Add("rotation", rotation).Add("scale", scale);
}

void ArmatureData::Cue::DeclareFields(Fields& fields)
{
    fields.Add("name", name).Add("time", time);
}

void ArmatureData::Animation::DeclareFields(Fields& fields)
{
    fields.Add("name", name).Add("duration", duration).Add("playTimes", playTimes).Add("fadeInTime", fadeInTime);
    fields.Add("tracks", tracks).Add("events", events);
}

} // namespace Engine
