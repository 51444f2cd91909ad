#include "shell/ui/TestTempDataDao.h"

namespace Zulmar
{

namespace
{

float s_mainRollingSpeed = 1;

} // namespace

float TestTempDataDao::MainMinRollingDis = 30.8f;

float TestTempDataDao::MainRollingSpeed()
{
    return s_mainRollingSpeed;
}

void TestTempDataDao::SetMainRollingSpeed(float speed)
{
    s_mainRollingSpeed = speed > 0 ? speed : 1;
}

} // namespace Zulmar
