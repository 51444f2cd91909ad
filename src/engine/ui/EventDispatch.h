#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine
{

/// The nearest object, from `start` upwards, with an enabled component that is a Handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start)
{
    for (Ref<SceneObject> object = start; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                return object;
    return nullptr;
}

/// Calls `method` on each enabled Handler of `object`, which may be empty. A handler may destroy anything.
template <class Handler, class... Parameters, class... Args>
void SendEvent(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const Args&... args)
{
    for (std::size_t i = 0; object && i < object->Components().size();)
    {
        SceneComponent& component = *object->Components()[i];
        if (auto* const handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            component.Guard([&] { (handler->*method)(args...); });
        // The handler may have removed components. When it is gone itself, the next one has moved into its place.
        if (const auto& all = component.Owner().Components(); component.IsAlive())
            i = std::ranges::find(all, &component, &std::unique_ptr<SceneComponent>::get) - all.begin() + 1;
    }
}

} // namespace Engine
