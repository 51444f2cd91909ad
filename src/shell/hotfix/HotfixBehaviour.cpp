#include "shell/hotfix/HotfixBehaviour.h"

namespace Zulmar::Hotfix
{

ENGINE_REGISTER_TYPE(HotfixBehaviour);
ENGINE_REGISTER_TYPE(HotfixPhysicSensor2D);

} // namespace Zulmar::Hotfix
