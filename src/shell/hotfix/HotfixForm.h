#pragma once

#include "engine/module/Method.h"
#include "shell/ui/UIFormBase.h"

namespace Zulmar
{

/// Stands in for the module's form class "Zulmar.Hotfix.NAME": makes one instance of it, and passes the steps that
/// the class exports on to it, each after the base has taken it. Either the template gives the name,
///
///     {"type": "HotfixForm", "m_HotfixFormName": "ShopForm"}
///
/// or the module adds the component to an open form and calls OnHotfixInit.
class HotfixForm final : public UIFormBase
{
public:
    /// Names a bridge that has no name yet, initialises and opens it, and makes it the logic of its form, which is
    /// then refocused. Throws an Error when the module has no such class, or this object is no form.
    void OnHotfixInit(const std::string& hotfixFormName, const std::any& userData = {});

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnPause() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    void DeclareFields(Engine::Fields& fields) override;

private:
    template <class... Args>
    void Forward(const Engine::Method* method, const Args&... arguments);

    std::string m_HotfixFormName;
    Engine::Instance m_HotfixInstance;
    const Engine::Method* mOnOpen = nullptr;
    const Engine::Method* mOnClose = nullptr;
    const Engine::Method* mOnPause = nullptr;
    const Engine::Method* mOnUpdate = nullptr;
    const Engine::Method* mOnDepthChanged = nullptr;
};

} // namespace Zulmar
