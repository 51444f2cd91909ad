/*
 * Registers the two marker components, which add no behaviour of their own.
 */
#include "shell/camera/SceneCameraMarkers.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(SceneCameraPVE);
ENGINE_REGISTER_TYPE(SceneCameraPVP);

} // namespace Zulmar
