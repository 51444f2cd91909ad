/*
 * Clicks and submits flip the value through one gate, AcceptsInput, while SetOn works regardless
 * of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/io/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Toggle);

void Toggle::SetOn(bool on)
{
    if (std::exchange(m_isOn, on) == on)
        return;
    // The mark is up to date before listeners run.
    ShowValue();
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    Flip();
}

void Toggle::OnSubmit()
{
    Flip();
}

void Toggle::DeclareFields(Fields& fields)
{
    Selectable::DeclareFields(fields);
    fields.Add("isOn", m_isOn).Add("checkmark", checkmark);
}

void Toggle::OnEnabled()
{
    Selectable::OnEnabled();
    // Without this, a toggle that starts off would show its mark.
    ShowValue();
}

void Toggle::Flip()
{
    if (AcceptsInput())
        SetOn(!m_isOn);
}

void Toggle::ShowValue() const
{
    if (checkmark)
        checkmark->SetTint(Colors::White.WithAlpha(m_isOn ? 1 : 0));
}

} // namespace Engine
