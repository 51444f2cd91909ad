/*
 * Gives a form's steps their default effect, which is to show or hide its object, and lets
 * visibility change only between OnOpen and OnClose.
 */
#include "framework/forms/FormLogic.h"

#include "engine/scene/SceneObject.h"
#include "framework/forms/Form.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(FormLogic);

Engine::Ref<Form> FormLogic::GetForm() const
{
    return Owner().GetComponent<Form>();
}

void FormLogic::SetVisible(bool visible)
{
    // While the form is unavailable, the exchange is not reached and m_visible stays as it is.
    if (m_available && std::exchange(m_visible, visible) != visible)
        ApplyVisible(visible);
}

void FormLogic::OnOpen(const std::any&)
{
    m_available = true;
    SetVisible(true);
}

void FormLogic::OnClose(bool, const std::any&)
{
    // Hidden before the flag is cleared, as SetVisible would ignore the call afterwards.
    SetVisible(false);
    m_available = false;
}

void FormLogic::OnPause()
{
    SetVisible(false);
}

void FormLogic::OnResume()
{
    SetVisible(true);
}

void FormLogic::ApplyVisible(bool visible)
{
    Owner().SetActive(visible);
}

} // namespace Framework
