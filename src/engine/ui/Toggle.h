#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

/// A switch that each click turns over.
class Toggle : public Selectable, public ClickHandler
{
public:
    bool IsOn() const { return m_isOn; }

    /// A change raises onValueChanged.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    void DeclareFields(Fields& fields) override;

    /// Seen only while the toggle is on.
    Ref<Graphic> checkmark;
    Signal<void(bool)> onValueChanged;

protected:
    void OnEnabled() override;

private:
    void Flip();
    void ShowValue() const;

    bool m_isOn = false;
};

} // namespace Engine
