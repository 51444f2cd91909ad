/*
 * Listens to the label beside it and writes the label's text back with its spaces replaced.
 */
#include "shell/ui/NonBreakingSpaceTextComponent.h"

#include "engine/base/Strings.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(NonBreakingSpaceTextComponent);

void NonBreakingSpaceTextComponent::OnWake()
{
    mytext = Owner().GetComponent<Engine::Text>();
    if (mytext)
        mytext->onVerticesDirty.Add({this, &NonBreakingSpaceTextComponent::SetMyText});
}

void NonBreakingSpaceTextComponent::SetMyText()
{
    // SetText changes the label and so brings this method round again. The test for a space ends
    // that, because the replaced text has none left.
    if (mytext && Engine::Contains(mytext->GetText(), " "))
        mytext->SetText(Engine::ReplaceAll(mytext->GetText(), " ", no_breaking_space));
}

} // namespace Zulmar
