#pragma once

#include "engine/ui/Text.h"

namespace Zulmar
{

/// Turns every space of the label on its object into a no-break space, so that lines are filled to their end. It
/// acts on the label's changes only: the text that the label holds when the component wakes keeps its spaces until
/// the next one.
class NonBreakingSpaceTextComponent : public Engine::SceneComponent
{
public:
    static constexpr std::string_view no_breaking_space = "\u00a0";

    /// Runs by itself whenever the label changes.
    void SetMyText();

protected:
    void OnWake() override;

private:
    Engine::Ref<Engine::Text> mytext;
};

} // namespace Zulmar
