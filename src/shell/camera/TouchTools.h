#pragma once

namespace Zulmar::Hotfix
{

class TouchTools
{
public:
    /// Whether a press began in this frame, over a UI object. Only the oldest finger counts.
    static bool IsTouchedUI();
};

} // namespace Zulmar::Hotfix
