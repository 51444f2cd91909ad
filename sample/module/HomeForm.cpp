/*
 * Fills in the home screen: the build's name and colour, the application version, a repair button
 * and one button for each entry of Page::Menu. OnInit is exported by name at the end.
 */
#include "Build.h"
#include "Page.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureTools.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Shows which build runs, and leads to the pages.
class HomeForm
{
public:
    static void OnInit(Ref<HotfixForm> form, const std::any&)
    {
        SceneObject& root = form->Owner();
        const Ref<Text> build = root.Find("Panel/Build")->GetComponent<Text>();
        build->SetText(Build::Current.name);
        build->SetColor(Build::Current.color);
        root.Find("Panel/Version")->GetComponent<Text>()->SetText(Format("Application {0}", GameEntry::AppVersion));
        // A click just sets the flag; nothing is repaired here.
        root.Find("Panel/Repair")->GetComponent<Button>()->onClick.Add([] { ProcedureTools::NeedRepair = true; });
        FillMenu(root.Find("Panel/Menu"), root.Find("Parts"));
    }

private:
    static void FillMenu(Ref<SceneObject> menu, Ref<SceneObject> parts)
    {
        constexpr int Columns = 2;
        const Vector2 pitch(390, -112);

        int index = 0;
        // The menu is a std::map, so buttons appear in order of title.
        for (const auto& entry : Page::Menu())
        {
            const Ref<SceneObject> item = parts->Find("Item")->Clone(menu);
            // Entry 3 goes to column 1, row 1, at (390, -112). The negative pitch makes rows run
            // downwards.
            item->GetRect()->SetAnchoredPosition(pitch * Vector2(index % Columns, index / Columns));
            item->GetComponentInChildren<Text>()->SetText(entry.first);
            // The title is copied, as the handler runs long after the loop.
            item->GetComponent<Button>()->onClick.Add([title = entry.first, parts] { Page::Show(title, parts); });
            ++index;
        }
    }
};

const TypeExport<HomeForm> s_homeForm("Zulmar.Hotfix.HomeForm", {{"OnInit", &HomeForm::OnInit}});

} // namespace Zulmar::Hotfix
