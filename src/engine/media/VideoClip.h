#pragma once

#include "engine/io/Asset.h"

namespace Engine
{

/// An ".mp4" file as it is stored. Whether it is sound shows only when it plays.
class VideoClip final : public Asset
{
public:
    Bytes bytes;
};

} // namespace Engine
