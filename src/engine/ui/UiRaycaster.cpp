/*
 * Registers the component type, which has no code of its own.
 */
#include "engine/ui/UiRaycaster.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(UiRaycaster);

} // namespace Engine
