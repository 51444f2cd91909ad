/*
 * Tells whether a new press landed on the UI, asking the event router about the first touch on
 * phones and about the pointer elsewhere.
 */
#include "shell/camera/TouchTools.h"

#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventRouter.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

bool TouchTools::IsTouchedUI()
{
    const std::span<const Touch> touches = Input::Touches();
    const bool began = Input::WentDown(Key::MouseLeft) || (!touches.empty() && touches[0].phase == TouchPhase::Began);
    const Ref<UiEventRouter> router = UiEventRouter::Current();
    if (!began || !router)
        return false;
    if (!Device::Current().IsPhone())
        return router->IsPointerOverObject();
    // On a phone a mouse press without touches answers false, since there is no finger to ask
    // about.
    return !touches.empty() && router->IsPointerOverObject(touches[0].fingerId);
}

} // namespace Zulmar::Hotfix
