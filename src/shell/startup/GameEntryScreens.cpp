// The boot component's operations on the two start-up screens.

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/io/PackagedAssets.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/ProcedureService.h"
#include "framework/forms/UIService.h"
#include "shell/core/GameEntry.h"
#include "shell/sdk/SDKComponent.h"
#include "shell/startup/IgnoreClickForm.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// They read as empty after a restart, since their objects go with the scene.
Ref<UpdateResourceForm> s_startupForm;
Ref<IgnoreClickForm> s_ignoreClickForm;

std::string ScreenFile(std::string_view name)
{
    return Format("UI/{0}.template", name);
}

template <class Form>
Ref<Form> CreateOnTop(std::string_view name)
{
    const Ref<SceneObject> group =
        GameEntry::UI ? GameEntry::UI->Owner().Find("UI Form Instances/UI Group - TopTop") : nullptr;
    if (!group)
        throw Error(Format("There is no UI group 'TopTop' to show {0} in.", name));

    const std::string file = ScreenFile(name);
    const Ref<SceneObject> object = PackagedAssets::Load<ObjectTemplate>(file)->Instantiate(group);
    const Ref<Form> form = object->GetComponent<Form>();
    if (!form || !object->GetRect())
        throw FormatError(Format("{0}: its root must be a rectangle with a {1}.", file, name));

    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalScale(Vector3(1));
    object->GetRect()->SetAnchoredPosition({});
    return form;
}

} // namespace

// Its pictures take longer to decode than anything else of a start's first frame, and can be decoded while the window
// opens.
void GameEntry::PrefetchStartupForm()
{
    PackagedAssets::Prefetch(ScreenFile("UpdateResourceForm"));
}

Ref<UpdateResourceForm> GameEntry::StartupForm()
{
    if (IsEnterGame || s_startupForm)
        return s_startupForm;
    try
    {
        return s_startupForm = CreateOnTop<UpdateResourceForm>("UpdateResourceForm");
    }
    catch (const Error& error)
    {
        // Every stage of the start-up draws on it, and nothing else could tell the player.
        throw FatalError(error.what());
    }
}

Ref<IgnoreClickForm> GameEntry::IgnoreClickForm()
{
    if (!s_ignoreClickForm)
    {
        s_ignoreClickForm = CreateOnTop<Zulmar::IgnoreClickForm>("IgnoreClickForm");
        s_ignoreClickForm->Owner().GetRect()->Stretch();
    }
    return s_ignoreClickForm;
}

void GameEntry::RemoveUpdateResourceForm()
{
    if (const Ref<UpdateResourceForm> form = std::exchange(s_startupForm, nullptr))
    {
        form->Dispose();
        form->Owner().DestroyNow();
    }
}

void GameEntry::EnterGame(Action onEnterGameCallback)
{
    IsEnterGame = true;
    RemoveUpdateResourceForm();
    onEnterGameCallback();
}

void GameEntry::ShowExitDialog(const std::string& content, const std::string& confirm, const std::string& cancel,
                               Action confirmAction)
{
    if (const Ref<UpdateResourceForm> form = StartupForm())
        form->ShowDialog(content, std::move(confirmAction), nullptr, confirm, cancel);
}

void GameEntry::DefaultExitAction()
{
    ShowExitDialog("是否退出游戏？", "确认", "取消", [] { Shutdown(Framework::ShutdownType::Quit); });
}

void GameEntry::DetectExit()
{
    if (Input::WentDown(Key::Back) && Procedure && Procedure->CurrentProcedureName() == "Zulmar.ProcedureSDKLogin" &&
        SDK && SDK->LoginState() == ESDKLoginState::Failed)
        DefaultExitAction();
}

} // namespace Zulmar
