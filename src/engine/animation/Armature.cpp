/*
 * Animates a figure of bones and draws it as a mesh of textured quads. Play adds states, and
 * OnFrame advances them, drops those faded out and marks the mesh stale. Describe rebuilds it when
 * it is next drawn: BlendedOffset mixes the states for each bone, and BuildMesh turns the results
 * into poses and quads. The states must stay sorted by layer for that mixing.
 */
#include "engine/animation/Armature.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine
{

namespace
{

Vector4 OffsetAt(const ArmatureData::Track& track, float time)
{
    // Packs x, y, rotation and the scale's difference from 1, so that zero means no change and the
    // four can be averaged alike. A scale of 1.2 is stored as 0.2, and a track without scale keys
    // gives 0.
    return {track.x.Evaluate(time), track.y.Evaluate(time), track.rotation.Evaluate(time),
            track.scale.keys.empty() ? 0 : track.scale.Evaluate(time) - 1};
}

void AddSlot(Mesh& mesh, const ArmatureData::Slot& slot, const Matrix4& pose, const Texture* texture)
{
    const bool isPart = texture && slot.rect.Size() != Vector2();
    const auto corner = [&](Vector2 at)
    {
        // With pivot (0.5, 0.5) and size (100, 40), corner (0, 0) lies at (-50, -20). A slot with
        // a rect maps texels to 0..1: a 32-texel rect starting at 64 in a 128-texel width spans
        // 0.5 to 0.75. Other slots span the whole texture.
        return Vertex{TransformPoint(pose, {(at - slot.pivot) * slot.size, 0}), slot.color,
                      isPart ? (slot.rect.Min() + at * slot.rect.Size()) / texture->Size() : at};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace

ENGINE_REGISTER_TYPE(Armature);

std::shared_ptr<ArmatureState> Armature::Play(std::string_view animation, const ArmaturePlay& how)
{
    if (!m_data)
        throw Error(Format("The armature of {0} has no data.", Owner().Path()));
    const auto found = std::ranges::find(m_data->animations, animation, &ArmatureData::Animation::name);
    if (found == m_data->animations.end())
        throw Error(Format("'{0}' has no animation '{1}'.", m_data->name, animation));

    // Points at the one animation but shares ownership of the whole data, so a running state stays
    // valid if m_data is exchanged.
    auto state = std::make_shared<ArmatureState>(std::shared_ptr<const ArmatureData::Animation>(m_data, &*found), how);
    // Runs before the insertion, so the new state does not fade itself out. States of another
    // layer or group play on.
    for (const auto& other : m_states)
        if (other->m_play.layer == how.layer && other->m_play.group == how.group)
            other->FadeOut(state->m_play.fadeInTime);
    const auto isAbove = [&](const auto& other) { return other->m_play.layer > how.layer; };
    // Goes after the states of its own layer and before any higher one: layer 1 added to 0, 0, 2
    // gives 0, 0, 1, 2.
    m_states.insert(std::ranges::find_if(m_states, isAbove), state);
    m_meshIsStale = true;
    return state;
}

std::shared_ptr<ArmatureState> Armature::FindState(std::string_view animation) const
{
    // Searches from the back, so the highest layer wins, and within a layer the newest state.
    const auto matches = [&](const auto& state) { return !state->m_replaced && state->Name() == animation; };
    const auto found = std::find_if(m_states.rbegin(), m_states.rend(), matches);
    return found == m_states.rend() ? nullptr : *found;
}

void Armature::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Add("data", m_data);
}

void Armature::OnFrame()
{
    std::vector<ArmatureEvent> events;
    for (const auto& state : m_states)
    {
        // Tested before Advance, so the step that completes an animation or ends its fade still
        // rebuilds the mesh.
        m_meshIsStale |= !state->m_completed || state->m_fadeLeft > 0;
        state->Advance(Time::DeltaTime(), events);
    }
    std::erase_if(m_states, [](const auto& state) { return state->m_replaced && state->m_weight <= 0; });

    // Last, since a listener may play another animation or destroy the armature.
    for (const ArmatureEvent& event : events)
        if (IsAlive())
            Guard([&] { On(event.type)(event.type, event); });
}

void Armature::Describe(DrawCall& call, const Camera&)
{
    if (!m_data)
        return;
    // Clears the mark as it reads it, so several draws between two frames build the mesh once.
    if (std::exchange(m_meshIsStale, false))
        BuildMesh();
    call.mesh = &m_mesh;
    call.texture = m_data->texture.get();
}

Vector4 Armature::BlendedOffset(int bone) const
{
    Vector4 offset;
    for (auto state = m_states.begin(); state != m_states.end();)
    {
        Vector4 sum;
        float weight = 0;
        // Averages the states of one layer by weight: x of 0 at weight 0.25 and 8 at 0.75 give 6.
        // The inner loop moves the shared iterator on to the next layer.
        for (const int layer = (*state)->m_play.layer; state != m_states.end() && (*state)->m_play.layer == layer;
             ++state)
            for (const ArmatureData::Track& track : (*state)->m_animation->tracks)
                if (track.boneIndex == bone)
                {
                    sum += OffsetAt(track, (*state)->m_time) * (*state)->m_weight;
                    weight += (*state)->m_weight;
                }
        // Lays this layer over the lower ones by its total weight: 20 at weight 0.5 over 10 gives
        // 15. A layer that does not move the bone is skipped, which also avoids dividing by zero.
        if (weight > 0)
            offset = Lerp(offset, sum / weight, weight);
    }
    return offset;
}

void Armature::BuildMesh()
{
    m_poses.clear();
    for (const ArmatureData::Bone& bone : m_data->bones)
    {
        // The number of poses built so far is the index of the current bone.
        const Vector4 offset = BlendedOffset(static_cast<int>(m_poses.size()));
        const Matrix4 local = Compose({bone.position + Vector2(offset), 0}, FromEuler({0, 0, bone.rotation + offset.z}),
                                      {bone.scale * (1 + offset.w), 1});
        // A parent must come before its children in the data, since its finished pose is read
        // here.
        m_poses.push_back(bone.parentIndex < 0 ? local : m_poses[bone.parentIndex] * local);
    }
    m_mesh.Clear();
    for (const ArmatureData::Slot& slot : m_data->slots)
        AddSlot(m_mesh, slot, m_poses[slot.boneIndex], m_data->texture.get());
}

} // namespace Engine
