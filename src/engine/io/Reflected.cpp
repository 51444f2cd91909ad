#include "engine/io/Reflected.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine
{
namespace
{

struct TypeTable
{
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
    RegisteredTypes().factories[std::string(name)] = create;
    RegisteredTypes().names[type] = name;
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
