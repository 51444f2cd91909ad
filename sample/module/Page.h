#pragma once

#include "engine/base/Delegate.h"
#include "engine/module/TypeExport.h"
#include "engine/scene/SceneObject.h"
#include "shell/hotfix/HotfixForm.h"

#include <map>

namespace Zulmar::Hotfix
{

/// A form in the home form's menu. It takes one file in pages/,
///
///     class ShopPage : public Page
///     {
///         void Init() override { OnClick("Buy", [this] { Find<Text>("Status")->SetText("Sold"); }); }
///     };
///     const PageEntry<ShopPage> s_shopPage("ShopPage", "Shop");
///
/// and the template "UI/Templates/ShopPage.template", whose root needs no component. The page is given the child
/// "Backdrop" behind its own, which it may switch off, and a header with its title and a back button over the top
/// 140 units of the screen.
class Page
{
public:
    /// The form names of all pages, by title.
    static std::map<std::string, std::string>& Menu();

    /// `parts` holds the backdrop and the header to copy.
    static void Show(const std::string& title, Engine::Ref<Engine::SceneObject> parts);

    virtual ~Page() = default;

    void OnInit(Engine::Ref<HotfixForm> form, const std::any& userData);
    void OnOpen(const std::any& /*userData*/) { Open(); }
    void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) { Close(); }
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

protected:
    /// Once. The page may then open and close many times.
    virtual void Init() {}
    virtual void Open() {}
    virtual void Close() {}

    HotfixForm& Form() const { return *m_form; }

    /// The object at `path` below the form, or a component of it. A missing object is an error.
    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const;

    template <class T>
    Engine::Ref<T> Find(std::string_view path) const
    {
        return Find(path)->GetComponent<T>();
    }

    void OnClick(std::string_view buttonPath, Engine::Action action) const;

private:
    Engine::Ref<HotfixForm> m_form;
};

/// Exports the page T as the form class `formName`, and lists it in the menu.
template <std::derived_from<Page> T>
struct PageEntry : Engine::TypeExport<T>
{
    PageEntry(const std::string& formName, const std::string& title)
        : Engine::TypeExport<T>("Zulmar.Hotfix." + formName, {{"OnInit", &Page::OnInit},
                                                              {"OnOpen", &Page::OnOpen},
                                                              {"OnClose", &Page::OnClose},
                                                              {"OnUpdate", &Page::OnUpdate}})
    {
        Page::Menu()[title] = formName;
    }
};

} // namespace Zulmar::Hotfix
