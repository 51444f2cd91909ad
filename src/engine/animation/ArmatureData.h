#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/io/Asset.h"

namespace Engine
{

class Fields;
class Texture;

/// An ".armature" file: a flat figure of bones, the pictures that hang on them, and its animations.
/// docs/assets.md shows how it is written.
class ArmatureData final : public Asset
{
public:
    /// At rest, relative to its parent.
    struct Bone
    {
        void DeclareFields(Fields& fields);

        std::string name;
        std::string parent;
        int parentIndex = -1; ///< Lower than its own index; -1 without a parent.
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1};
    };

    /// A picture whose pivot lies on a bone.
    struct Slot
    {
        void DeclareFields(Fields& fields);

        std::string bone;
        int boneIndex = 0;
        Rect rect; ///< In pixels of the texture; without a size, all of it.
        Vector2 size{100};
        Vector2 pivot{0.5f};
        Color color;
    };

    /// What an animation adds to one bone's pose at rest, over seconds. The scale is a factor.
    struct Track
    {
        void DeclareFields(Fields& fields);

        std::string bone;
        int boneIndex = 0;
        Curve x;
        Curve y;
        Curve rotation;
        Curve scale;
    };

    struct Cue
    {
        void DeclareFields(Fields& fields);

        std::string name;
        float time = 0;
    };

    struct Animation
    {
        void DeclareFields(Fields& fields);

        std::string name;
        float duration = 1;
        int playTimes = 1; ///< 0 is without end.
        float fadeInTime = 0;
        std::vector<Track> tracks;
        std::vector<Cue> events; ///< In order of time.
    };

    /// Throws a FormatError that names the file and the place.
    explicit ArmatureData(JsonDocument& document);

    std::shared_ptr<Texture> texture;
    std::vector<Bone> bones;
    std::vector<Slot> slots; ///< Back to front.
    std::vector<Animation> animations;
};

} // namespace Engine
