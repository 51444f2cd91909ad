#pragma once

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <any>

// Components that tie what a template holds to the code that uses it.
namespace Zulmar
{

/// A numbered list of components, filled in the template.
class ComponentAutoBindTool final : public Engine::SceneComponent
{
public:
    /// A bad index, or a component that is missing or no T, is logged and answers nothing.
    template <class T>
    Engine::Ref<T> GetBindComponent(int index) const
    {
        if (index < 0 || index >= std::ssize(m_BindComs))
        {
            Engine::Log::Error("索引无效");
            return nullptr;
        }
        const Engine::Ref<T> component = m_BindComs[index].As<T>();
        if (!component)
            Engine::Log::Error("类型无效");
        return component;
    }

    void DeclareFields(Engine::Fields& fields) override;

private:
    std::vector<Engine::Ref<Engine::SceneComponent>> m_BindComs;
};

/// Lets the hot-update module hang an object of its own on a scene object.
class ComponentView final : public Engine::SceneComponent
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    std::string Type;
    std::any Component;
};

/// Where the instance of a singleton class is recorded for this run. It is kept in the shell's library, so that the
/// shell and a module agree on it.
Engine::Ref<Engine::SceneComponent>& SingletonSlot(const std::type_info& type);

/// The base of a component T of which there is one. The first to wake is the instance; each later one in the same
/// run destroys its object, even when the first is gone.
template <class T>
class ComponentSingleton : public Engine::SceneComponent
{
public:
    static Engine::Ref<T> instance() { return SingletonSlot(typeid(T)).template As<T>(); }

protected:
    /// An override calls this first, and goes on only if IsAlive().
    void OnWake() override
    {
        Engine::Ref<SceneComponent>& slot = SingletonSlot(typeid(T));
        if (slot.Id() == Engine::ObjectId())
            slot = Owner().template GetComponent<T>();
        else
            Owner().DestroyNow();
    }
};

} // namespace Zulmar
