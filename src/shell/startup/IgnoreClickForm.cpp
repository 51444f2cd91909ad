/*
 * Switches its scene object on or off and records who asked last.
 */
#include "shell/startup/IgnoreClickForm.h"

#include "engine/scene/SceneObject.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(IgnoreClickForm);

void IgnoreClickForm::Show(bool active, std::string InTag)
{
    Tag = std::move(InTag);
    Owner().SetActive(active);
}

} // namespace Zulmar
