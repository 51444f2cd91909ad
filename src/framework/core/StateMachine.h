#pragma once

#include "engine/base/Ref.h"
#include "engine/io/Reflected.h"

#include <any>
#include <map>
#include <vector>

namespace Framework
{

class StateMachine;

/// One state of a StateMachine, which owns it. Once the machine has shut down, delegates bound to the state do
/// nothing; like any bound to an Object, they belong to the main thread.
class State : public Engine::Object, public Engine::Reflected
{
protected:
    /// Once, when the machine is made.
    virtual void OnInit(StateMachine& /*machine*/) {}
    virtual void OnEnter(StateMachine& /*machine*/) {}
    virtual void OnUpdate(StateMachine& /*machine*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(StateMachine& /*machine*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(StateMachine& /*machine*/) {}

private:
    friend class StateMachine;
};

/// A set of states, one of each class, with named data that they share. Main thread only.
class StateMachine final : public Engine::Object
{
public:
    explicit StateMachine(std::vector<std::unique_ptr<State>> states);

    /// Nothing before the first change and after the shutdown.
    State* CurrentState() const { return m_current; }

    /// The current state leaves and T enters, inside this call; a state may call it from its own entry, but not
    /// while it leaves. Throws when the machine has no T. After the shutdown it does nothing.
    template <std::derived_from<State> T>
    void ChangeState()
    {
        ChangeState(typeid(T));
    }
    void ChangeState(const std::type_info& type);

    void SetData(const std::string& name, std::any value) { m_data[name] = std::move(value); }
    void RemoveData(const std::string& name) { m_data.erase(name); }

    /// Throws when there is no such value, or it is not exactly a T.
    template <class T>
    T GetData(const std::string& name) const
    {
        return std::any_cast<T>(DataOfType(name, typeid(T)));
    }

    void Update(float elapseSeconds, float realElapseSeconds);

    /// The current state leaves, and all are told of their destruction. It may be called from inside a state.
    void Shutdown();

private:
    const std::any& DataOfType(const std::string& name, const std::type_info& type) const;

    std::vector<std::unique_ptr<State>> m_states;
    State* m_current = nullptr;
    std::map<std::string, std::any> m_data;
};

} // namespace Framework
