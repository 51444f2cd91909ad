#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

/// Raises onClick when it is clicked, or submitted while selected.
class Button : public Selectable, public ClickHandler
{
public:
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Signal<void()> onClick;

private:
    void Click() const;
};

} // namespace Engine
