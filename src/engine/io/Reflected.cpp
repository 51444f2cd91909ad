#include "engine/io/Reflected.h"

#include <map>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{

struct RegisteredType
{
    std::string name;
    std::type_index type;
    Reflected::Factory create;
};

struct TypeTable
{
    void Add(const RegisteredType& entry)
    {
        history.push_back(entry);
        factories[entry.name] = entry.create;
        byType.insert_or_assign(entry.type, entry);
    }

    std::vector<RegisteredType> history;
    std::map<std::string, Reflected::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, RegisteredType> byType;
};

TypeTable& RegisteredTypes()
{
    static TypeTable table;
    return table;
}

const RegisteredType* RegistrationOf(const Reflected& object)
{
    const auto found = RegisteredTypes().byType.find(typeid(object));
    return found == RegisteredTypes().byType.end() ? nullptr : &found->second;
}

} // namespace

void Reflected::Register(std::string_view name, const std::type_info& type, Factory create)
{
    RegisteredTypes().Add({std::string(name), type, create});
}

void Reflected::Withdraw(bool (*isRetired)(const void* code))
{
    const TypeTable before = std::exchange(RegisteredTypes(), {});
    for (const RegisteredType& entry : before.history)
        if (!isRetired(reinterpret_cast<void*>(entry.create)))
            RegisteredTypes().Add(entry);
}

std::string_view Reflected::ClassName() const
{
    const RegisteredType* const entry = RegistrationOf(*this);
    return entry ? entry->name : std::string_view();
}

std::unique_ptr<Reflected> Reflected::CreateAlike() const
{
    const RegisteredType* const entry = RegistrationOf(*this);
    return entry ? entry->create() : nullptr;
}

std::unique_ptr<Reflected> Reflected::CreateAny(std::string_view name)
{
    const auto found = RegisteredTypes().factories.find(name);
    return found == RegisteredTypes().factories.end() ? nullptr : found->second();
}

} // namespace Engine
