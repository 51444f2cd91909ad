#pragma once

#include "engine/base/Curve.h"
#include "engine/io/Asset.h"

namespace Engine
{

class Fields;
class SceneObject;

enum class PosePart
{
    Position,
    Rotation,
    Scale
};

constexpr std::string_view EnumNames(PosePart)
{
    return "Position Rotation Scale";
}

/// A ".clip" file: curves that pose an object and those below it over time.
class TimelineClip final : public Asset
{
public:
    /// One part of one object's local pose, by seconds. An axis without keys is 0, or 1 for a scale.
    struct Track
    {
        void DeclareFields(Fields& fields);

        std::string path; ///< Below the object that plays the clip; empty for that object.
        PosePart part = PosePart::Position;
        Curve x;
        Curve y;
        Curve z;
    };

    /// A track whose object is missing is passed over.
    void Pose(SceneObject& root, float time) const;

    void DeclareFields(Fields& fields);

    float duration = 0;
    std::vector<Track> tracks;
};

} // namespace Engine
