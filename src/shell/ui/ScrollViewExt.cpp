/*
 * Registers the scroll view whose drag handlers ignore the pointer.
 */
#include "shell/ui/ScrollViewExt.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(ScrollViewExt);

} // namespace Zulmar
