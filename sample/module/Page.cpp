/*
 * Opens pages by title and dresses them in shared parts. Show looks up the form name and opens the
 * form; on success the bridge adds a backdrop, a header and a HotfixForm. OnInit connects the back
 * button and then runs the page's own Init.
 */
#include "Page.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/forms/UIService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/core/GameEntry.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

namespace
{

int s_lastOpening = 0;

} // namespace

std::map<std::string, std::string>& Page::Menu()
{
    // Built on first use, so static initializers in other files can already add entries.
    static std::map<std::string, std::string> menu;
    return menu;
}

void Page::Show(const std::string& title, Ref<SceneObject> parts)
{
    // Ignores a request while the last page is still loading.
    if (GameEntry::UI->IsLoading(s_lastOpening))
        return;
    const std::string formName = Menu().at(title);
    const auto bridge = [=](Ref<Framework::Form> form)
    {
        SceneObject& page = form->Owner();
        // A form that already has the component was set up before; going on would clone the parts
        // twice.
        if (page.GetComponent<HotfixForm>())
            return;
        parts->Find("Backdrop")->Clone(&page)->SetSiblingIndex(0);
        parts->Find("Header")->Clone(&page)->Find("Title")->GetComponent<Text>()->SetText(title);
        page.AddComponent<HotfixForm>()->OnHotfixInit(formName);
    };
    s_lastOpening = GameEntry::UI->OpenForm(AssetUtility::GetUIFormAsset(formName), "Default",
                                            {.pauseCovered = true, .success = bridge});
}

void Page::OnInit(Ref<HotfixForm> form, const std::any&)
{
    // Set first, because OnClick reaches the form through Find.
    m_form = form;
    OnClick("Header/Back", [form] { GameEntry::UI->CloseForm(form->GetForm()); });
    Init();
}

Ref<SceneObject> Page::Find(std::string_view path) const
{
    const Ref<SceneObject> object = m_form->Owner().Find(path);
    if (!object)
        throw Error(Format("{0} has no object '{1}'.", m_form->Owner().name, path));
    return object;
}

void Page::OnClick(std::string_view buttonPath, Action action) const
{
    Find<Button>(buttonPath)->onClick.Add(std::move(action));
}

} // namespace Zulmar::Hotfix
