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
        names[entry.type] = entry.name;
    }

    std::vector<RegisteredType> history;
    std::map<std::string, Reflected::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

TypeTable& RegisteredTypes()
{
    static TypeTable table;
    return table;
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
    const auto found = RegisteredTypes().names.find(typeid(*this));
    return found == RegisteredTypes().names.end() ? std::string_view() : found->second;
}

std::unique_ptr<Reflected> Reflected::CreateAny(std::string_view name)
{
    const auto found = RegisteredTypes().factories.find(name);
    return found == RegisteredTypes().factories.end() ? nullptr : found->second();
}

} // namespace Engine
