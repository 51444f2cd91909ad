#include "framework/forms/FormGroup.h"

#include "engine/scene/SceneObject.h"
#include "framework/forms/FormGroupHelperBase.h"

namespace Framework
{

void FormGroup::SetDepth(int depth)
{
    m_depth = depth;
    if (const auto helper = Owner().GetComponent<FormGroupHelperBase>())
        helper->SetDepth(depth);
    Refresh();
}

void FormGroup::PutOnTop(Form& form)
{
    std::erase(m_forms, &form);
    m_forms.emplace_back(&form);
    form.m_group = this;
    form.Owner().SetParent(&Owner());
    form.Owner().SetAsLastSibling();
}

void FormGroup::Remove(Form& form)
{
    std::erase(m_forms, &form);
    form.m_group = nullptr;
    form.m_told = {};
}

// A form may close or refocus any other when it is told something, so the stack is read afresh after each step.
void FormGroup::Refresh()
{
    while (!m_closing && TellOneChange())
    {
    }
}

bool FormGroup::TellOneChange()
{
    Form::Standing wanted;
    for (int depth = static_cast<int>(m_forms.size()); depth > 0; --depth)
    {
        Form* const form = m_forms[depth - 1].Get();
        if (!form)
            continue;
        wanted.depths = {m_depth, depth};
        if (form->StepTowards(wanted))
            return true;
        wanted.covered = true;
        wanted.paused |= form->m_pausesCovered;
    }
    return false;
}

} // namespace Framework
