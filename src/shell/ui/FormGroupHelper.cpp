/*
 * Registers the helper type, whose whole behaviour stands in its header.
 */
#include "shell/ui/FormGroupHelper.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(FormGroupHelper);

} // namespace Zulmar
