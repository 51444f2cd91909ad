/*
 * Keeps what a form's logic was last told, and brings it up to date one step at a time as its
 * FormGroup asks.
 */
#include "framework/forms/Form.h"

#include "framework/forms/FormGroup.h"
#include "framework/resource/ResourceService.h"

namespace Framework
{

void Form::SetLogic(Engine::Ref<FormLogic> logic)
{
    m_logic = logic;
    // The new logic is thus told its depths at the next refresh, even if they are unchanged.
    m_told.depths.reset();
}

void Form::OnDestroyed()
{
    if (const Engine::Ref<FormGroup> group = m_group)
    {
        group->Remove(*this);
        group->Refresh();
    }
    if (const auto resources = ServiceRegistry::Get<ResourceService>())
        resources->UnloadAsset(m_template);
}

bool Form::StepTowards(const Standing& wanted)
{
    // Each exchange records the change before the logic hears of it, so a nested refresh does not
    // repeat it. The order makes a form hear OnCover before OnPause, and OnResume before OnReveal.
    if (std::exchange(m_told.depths, wanted.depths) != wanted.depths)
        Notify(&FormLogic::OnDepthChanged, wanted.depths->first, wanted.depths->second);
    else if (wanted.covered && !std::exchange(m_told.covered, true))
        Notify(&FormLogic::OnCover);
    else if (std::exchange(m_told.paused, wanted.paused) != wanted.paused)
        Notify(wanted.paused ? &FormLogic::OnPause : &FormLogic::OnResume);
    else if (!wanted.covered && std::exchange(m_told.covered, false))
        Notify(&FormLogic::OnReveal);
    else
        return false;
    return true;
}

} // namespace Framework
