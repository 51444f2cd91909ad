/*
 * Adds the relay to an object at the first request, hands the same one back while it is attached,
 * and removes it on demand.
 */
#include "shell/ui/EventRelayListener.h"

using namespace Engine;

namespace Zulmar
{

ENGINE_REGISTER_TYPE(EventRelayListener);

Ref<EventRelayListener> EventRelayListener::GetListener(Ref<SceneObject> go)
{
    return go ? go->GetOrAddComponent<EventRelayListener>() : nullptr;
}

void EventRelayListener::RemoveListener(Ref<SceneObject> go)
{
    if (const Ref<EventRelayListener> listener = go->GetComponent<EventRelayListener>())
        listener->Destroy();
}

} // namespace Zulmar
