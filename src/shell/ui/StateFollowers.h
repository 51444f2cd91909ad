#pragma once

#include "engine/ui/Selectable.h"
#include "shell/ui/OutlineExt.h"
#include "shell/ui/TextExt.h"

namespace Zulmar
{

/// The labels and outlines that take their colours from a control's state.
class StateFollowers
{
public:
    std::vector<Engine::Ref<TextExt>> texts;
    std::vector<Engine::Ref<OutlineExt>> outlines;

protected:
    /// Does nothing while `control` is inactive. Missing entries are passed over.
    void PassOnState(const Engine::SceneObject& control, Engine::SelectionState state) const;
};

} // namespace Zulmar
