#pragma once

#include "engine/scene/SceneComponent.h"

#include <any>

namespace Framework
{

class Form;

/// The behaviour of a UI form: a component on the root of the form's template, which the UIService drives. An
/// override calls the step that it overrides first. An error from a step is logged, and the form goes on.
class FormLogic : public Engine::SceneComponent
{
public:
    /// Empty unless the UIService made this object.
    Engine::Ref<Form> GetForm() const;

    bool Visible() const { return m_visible; }

    /// Ignored unless it stands between OnOpen and OnClose.
    void SetVisible(bool visible);

    /// Once for each instance, which may then open and close many times.
    virtual void OnInit(const std::any& /*userData*/) {}

    /// After OnClose, when the instance is put aside for the next opening.
    virtual void OnRecycle() {}

    /// Opening and resuming show the form; closing and pausing hide it.
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();

    /// It is no longer, or is again, the uncovered top of its group.
    virtual void OnCover() {}
    virtual void OnReveal() {}

    virtual void OnRefocus(const std::any& /*userData*/) {}

    /// Every frame while it is open and not paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    /// After opening, and whenever either changes. The lowest form of a group has depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

protected:
    /// Switches the object on or off.
    virtual void ApplyVisible(bool visible);

private:
    bool m_available = false;
    bool m_visible = false;
};

} // namespace Framework
