#pragma once

#include "framework/forms/Form.h"

namespace Framework
{

/// A stack of open forms, on the object that holds them. The top one covers the others; one that was opened with
/// `pauseCovered` also pauses all below it.
class FormGroup final : public Engine::SceneComponent
{
public:
    const std::string& Name() const { return m_name; }

    int Depth() const { return m_depth; }

    /// Tells the group's helper, then its forms.
    void SetDepth(int depth);

    /// The live list, from the lowest to the top.
    const std::vector<Engine::Ref<Form>>& Forms() const { return m_forms; }

    /// Empty when none is open.
    Engine::Ref<Form> TopForm() const { return m_forms.empty() ? nullptr : m_forms.back(); }

private:
    friend class Form;
    friend class UIService;

    void PutOnTop(Form& form);
    void Remove(Form& form);

    /// Tells each form what has changed for it.
    void Refresh();
    bool TellOneChange();

    std::string m_name;
    int m_depth = 0;
    bool m_closing = false;
    std::vector<Engine::Ref<Form>> m_forms;
};

} // namespace Framework
