#pragma once

#include "engine/scene/SceneComponent.h"

namespace Zulmar
{

/// A sheet over the whole screen that takes every touch while it is shown. GameEntry::IgnoreClickForm makes it.
class IgnoreClickForm final : public Engine::SceneComponent
{
public:
    void Show(bool active, std::string InTag);

    /// Who last showed or hid it.
    std::string Tag;
};

} // namespace Zulmar
