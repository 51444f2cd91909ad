#pragma once

namespace Zulmar
{

/// The tuning of the parallax background.
class TestTempDataDao
{
public:
    /// 1 until it is set, and after a value that is not positive.
    static float MainRollingSpeed();
    static void SetMainRollingSpeed(float speed);

    /// On a phone, the squared distance in pixels that a finger must pass to make a drag step.
    static float MainMinRollingDis;
};

} // namespace Zulmar
