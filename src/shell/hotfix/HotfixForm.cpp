#include "shell/hotfix/HotfixForm.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "engine/module/CodeModule.h"
#include "framework/forms/UIService.h"
#include "shell/core/GameEntry.h"
#include "shell/hotfix/HotfixLoaderComponent.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(HotfixForm);

template <class... Args>
void HotfixForm::Forward(const Method* method, const Args&... arguments)
{
    if (method)
        method->Invoke(m_HotfixInstance, arguments...);
}

void HotfixForm::OnHotfixInit(const std::string& hotfixFormName, const std::any& userData)
{
    if (!m_HotfixFormName.empty())
        return;
    const Ref<Framework::Form> form = GetForm();
    if (!form)
        throw Error(Format("{0} was not opened as a form.", Owner().Path()));

    m_HotfixFormName = hotfixFormName;
    OnInit(userData);
    OnOpen(userData);
    if (form)
        form->SetLogic(this);
    GameEntry::UI->RefocusForm(form);
}

void HotfixForm::OnInit(const std::any& userData)
{
    UIFormBase::OnInit(userData);

    const std::string className = Format("{0}.{1}", "Zulmar.Hotfix", m_HotfixFormName);
    const CodeModule* const module = GameEntry::HotfixLoader->Assembly();
    if (!module)
        throw Error(Format("'{0}' is wanted before the hot-update module is loaded.", className));
    const TypeInfo& type = module->GetType(className);
    m_HotfixInstance = type.CreateInstance();

    mOnOpen = type.FindMethod("OnOpen", MethodKind::Instance);
    mOnClose = type.FindMethod("OnClose", MethodKind::Instance);
    mOnPause = type.FindMethod("OnPause", MethodKind::Instance);
    mOnUpdate = type.FindMethod("OnUpdate", MethodKind::Instance);
    mOnDepthChanged = type.FindMethod("OnDepthChanged", MethodKind::Instance);
    Forward(type.FindMethod("OnInit", MethodKind::Either), Ref(this), userData);
}

void HotfixForm::OnOpen(const std::any& userData)
{
    UIFormBase::OnOpen(userData);
    Forward(mOnOpen, userData);
}

void HotfixForm::OnClose(bool isShutdown, const std::any& userData)
{
    UIFormBase::OnClose(isShutdown, userData);
    Forward(mOnClose, isShutdown, userData);
}

void HotfixForm::OnPause()
{
    UIFormBase::OnPause();
    Forward(mOnPause);
}

void HotfixForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UIFormBase::OnUpdate(elapseSeconds, realElapseSeconds);
    Forward(mOnUpdate, elapseSeconds, realElapseSeconds);
}

void HotfixForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    UIFormBase::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    Forward(mOnDepthChanged, uiGroupDepth, depthInUIGroup);
}

void HotfixForm::DeclareFields(Fields& fields)
{
    fields.Add("m_HotfixFormName", m_HotfixFormName);
}

} // namespace Zulmar
