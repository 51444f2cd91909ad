#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine
{

class Fields;

/// The base of the types that files name: components, data assets, procedures. A concrete one registers itself in
/// its source file, inside its namespace, with ENGINE_REGISTER_TYPE(Slider). Main thread only.
class Reflected
{
public:
    using Factory = std::unique_ptr<Reflected> (*)();

    /// A later registration of a name or a type replaces the earlier one.
    static void Register(std::string_view name, const std::type_info& type, Factory create);

    /// Undoes the registrations whose factories lie where `isRetired` says. What they replaced counts again.
    static void Withdraw(bool (*isRetired)(const void* code));

    /// Empty when no such type is registered, or it is not a T.
    template <class T>
    static std::unique_ptr<T> Create(std::string_view name)
    {
        std::unique_ptr<Reflected> made = CreateAny(name);
        return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
    }

    virtual ~Reflected() = default;

    /// Adds the fields that files set and clones inherit, after those of the base class. See Fields.
    virtual void DeclareFields(Fields&) {}

    /// The name that this object's own class is registered under; empty when it is not.
    std::string_view ClassName() const;

    /// A new object of this one's own class, whatever class its name stands for by now. Empty when the class is not
    /// registered.
    std::unique_ptr<Reflected> CreateAlike() const;

private:
    static std::unique_ptr<Reflected> CreateAny(std::string_view name);
};

template <class T>
struct TypeRegistration
{
    explicit TypeRegistration(std::string_view name)
    {
        Reflected::Register(name, typeid(T), []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); });
    }
};

} // namespace Engine

#define ENGINE_REGISTER_TYPE(Type) static const ::Engine::TypeRegistration<Type> s_registrationOf##Type(#Type)
