/*
 * Checks a call by name against the declared signature, then hands it to the stored function.
 * InvokeList tests the instance, the number of arguments and their types, in that order, and
 * reaches m_call only when all three fit.
 */
#include "engine/module/Method.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine
{
namespace
{

std::string ReadableName(const std::type_info& type)
{
    if (type == typeid(void))
        return "no value"; // What an empty Value reports.
    // __cxa_demangle returns a buffer from malloc, hence std::free, or null when it fails; the
    // mangled name then has to do.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace

Method::Method(std::string fullName, const std::type_info* owner, std::vector<const std::type_info*> parameters,
               Call call)
    : m_fullName(std::move(fullName)), m_owner(owner), m_parameters(std::move(parameters)), m_call(std::move(call))
{
}

Value Method::InvokeList(const Instance& target, std::span<const Value> arguments) const
{
    // By address: two builds of a module give different classes the same name.
    if (m_owner && (target.type != m_owner || !target.object))
        throw Error(Format("{0} must be called on an instance of its own type.", m_fullName));
    if (arguments.size() != m_parameters.size())
        throw Error(Format("{0} takes {1} argument(s), but was called with {2}.", m_fullName, m_parameters.size(),
                           arguments.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (*m_parameters[i] != arguments[i].type() && *m_parameters[i] != typeid(Value))
            throw Error(Format("{0} takes {1} as argument {2}, but was called with {3}.", m_fullName,
                               ReadableName(*m_parameters[i]), i + 1, ReadableName(arguments[i].type())));

    const std::shared_ptr<void> object = target.object; // The call may make its caller drop the instance.
    return m_call(object.get(), arguments.data());
}

} // namespace Engine
