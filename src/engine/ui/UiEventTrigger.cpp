/*
 * Registers the component type; its empty handlers sit in the header.
 */
#include "engine/ui/UiEventTrigger.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(UiEventTrigger);

} // namespace Engine
