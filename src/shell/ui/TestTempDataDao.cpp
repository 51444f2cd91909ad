/*
 * Holds two tuning values shared by the whole program; the speed sits behind a setter that keeps
 * it positive.
 */
#include "shell/ui/TestTempDataDao.h"

namespace Zulmar
{

namespace
{

float mainRollingSpeed = 1;

} // namespace

float TestTempDataDao::MainMinRollingDis = 30.8f;

float TestTempDataDao::MainRollingSpeed()
{
    return mainRollingSpeed;
}

void TestTempDataDao::SetMainRollingSpeed(float speed)
{
    mainRollingSpeed = speed > 0 ? speed : 1;
}

} // namespace Zulmar
