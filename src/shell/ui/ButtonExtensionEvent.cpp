/*
 * Keeps a list of distinct listeners and calls them in the order they were added.
 */
#include "shell/ui/ButtonExtensionEvent.h"

#include <algorithm>

namespace Zulmar
{

void ButtonExtensionEvent::AddListener(ButtonExtensionFunction call)
{
    // Adding a listener that is already there does nothing, so one removal is enough.
    if (std::ranges::find(m_ButtonExtensionFunctions, call) == m_ButtonExtensionFunctions.end())
        m_ButtonExtensionFunctions.push_back(std::move(call));
}

void ButtonExtensionEvent::RemoveListener(const ButtonExtensionFunction& call)
{
    std::erase(m_ButtonExtensionFunctions, call);
}

void ButtonExtensionEvent::Invoke(const Engine::PointerEvent& pointerEventData) const
{
    // Walked by index, because a listener may add another during the call, and the vector's growth
    // would invalidate iterators.
    for (std::size_t i = 0; i < m_ButtonExtensionFunctions.size(); ++i)
        m_ButtonExtensionFunctions[i](pointerEventData);
}

} // namespace Zulmar
