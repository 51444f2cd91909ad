/*
 * Builds a state machine from the enabled entries in one frame step and updates it in the later
 * ones. Shutdown ends the machine but keeps the object, so OnFrame cannot start a second one.
 */
#include "framework/core/ProcedureService.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"

namespace Framework
{

using namespace Engine;

ENGINE_REGISTER_TYPE(ProcedureService);

void ProcedureService::Entry::DeclareFields(Fields& fields)
{
    fields.Add("type", type).Add("enabled", enabled);
}

Procedure* ProcedureService::CurrentProcedure() const
{
    // The cast holds because StartMachine fills the machine with nothing but Procedures.
    return m_machine ? static_cast<Procedure*>(m_machine->CurrentState()) : nullptr;
}

std::string_view ProcedureService::CurrentProcedureName() const
{
    return CurrentProcedure() ? CurrentProcedure()->ClassName() : std::string_view();
}

void ProcedureService::DeclareFields(Fields& fields)
{
    fields.Add("procedures", procedures).Add("entranceIndex", entranceIndex);
}

void ProcedureService::OnFrame()
{
    if (m_machine)
        m_machine->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    else if (!procedures.empty())
        StartMachine();
}

void ProcedureService::OnShutdown()
{
    if (m_machine)
        m_machine->Shutdown();
}

void ProcedureService::StartMachine()
{
    std::vector<std::unique_ptr<State>> states;
    const State* entrance = nullptr;
    for (int i = 0; i < std::ssize(procedures); ++i)
    {
        if (!procedures[i].enabled)
            continue;
        states.push_back(Reflected::Create<Procedure>(procedures[i].type));
        if (!states.back())
            throw FatalError(Format("There is no procedure named '{0}'.", procedures[i].type));
        // The index counts the entries as listed, disabled ones included: with A disabled, B and C
        // enabled and index 1, B is the entrance although it is states[0].
        if (i == entranceIndex)
            entrance = states.back().get();
    }
    // This also catches an index outside the list.
    if (!entrance)
        throw FatalError(Format("The entrance index {0} names no enabled procedure.", entranceIndex));

    // Moving the vector leaves the states where they are, so entrance stays valid. The member is
    // set before the change, so the entrance already finds itself as CurrentProcedure in its
    // OnEnter.
    m_machine = std::make_unique<StateMachine>(std::move(states));
    m_machine->ChangeState(typeid(*entrance));
}

} // namespace Framework
