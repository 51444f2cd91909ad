#pragma once

#include "engine/base/Delegate.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace Zulmar
{

using ButtonExtensionFunction = Engine::Delegate<void(const Engine::PointerEvent&)>;

/// The listeners to one pointer event of a ButtonExt. Unlike a Signal it holds each only once, and a call walks the
/// live list: a listener added on the way is called too, and one removed on the way shifts the rest.
class ButtonExtensionEvent
{
public:
    void AddListener(ButtonExtensionFunction call);
    void RemoveListener(const ButtonExtensionFunction& call);
    void RemoveAllListeners() { m_ButtonExtensionFunctions.clear(); }
    void Invoke(const Engine::PointerEvent& pointerEventData) const;

private:
    std::vector<ButtonExtensionFunction> m_ButtonExtensionFunctions;
};

} // namespace Zulmar
