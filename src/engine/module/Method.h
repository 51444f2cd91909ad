#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine
{

/// An argument or a result of a call by name. A number or a flag fits without an allocation.
using Value = std::any;

/// An object made by TypeInfo::CreateInstance. Copies share it. The default one stands for no object.
struct Instance
{
    std::shared_ptr<void> object;
    const std::type_info* type = nullptr;
};

/// A function of a CodeModule, called with generic values.
///
/// Each argument must hold exactly its parameter's type: an int is no float. A parameter of type Value takes
/// anything, as it is. A call that does not fit raises an Error before the function runs; what the function itself
/// raises reaches the caller.
class Method
{
public:
    using Call = std::function<Value(void* object, const Value* arguments)>;

    /// `owner` is the class of the instance that it needs, and null for a static method. `call` may trust its input.
    Method(std::string fullName, const std::type_info* owner, std::vector<const std::type_info*> parameters, Call call);

    /// Its type's full name, a dot and its own.
    const std::string& FullName() const { return m_fullName; }
    bool IsStatic() const { return m_owner == nullptr; }

    /// A static method ignores `target`.
    Value InvokeList(const Instance& target, std::span<const Value> arguments) const;

    template <class... Args>
    Value Invoke(const Instance& target, const Args&... arguments) const
    {
        const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
        return InvokeList(target, values);
    }

private:
    std::string m_fullName;
    const std::type_info* m_owner;
    std::vector<const std::type_info*> m_parameters;
    Call m_call;
};

} // namespace Engine
