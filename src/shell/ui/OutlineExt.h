#pragma once

#include "engine/ui/Outline.h"
#include "shell/ui/StateColors.h"

namespace Zulmar
{

/// An outline whose colour follows the state of the ButtonExt or ToggleExt that lists it.
class OutlineExt : public Engine::Outline, public StateColors
{
public:
    /// Takes `state` and its colour. An inactive outline takes neither.
    void SetStateTransition(SelectionStatus state);

    void DeclareFields(Engine::Fields& fields) override;
};

} // namespace Zulmar
