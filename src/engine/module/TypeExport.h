/*
 * Turns ordinary C++ functions into methods that are called with generic values. Each Member
 * deduces a function's signature, and Bind derives from it both the list of parameter types and
 * the wrapper that unpacks the arguments, so the two cannot disagree. The TypeExport constructor
 * adds a factory for T and passes the whole to CodeModule::Export; for a static object, that
 * happens while the module's initialisers run.
 */
#pragma once

#include "engine/module/CodeModule.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace Engine
{

/// Lets the loader of a CodeModule find the class T by name. Define one in the module, beside the class:
///
///     const TypeExport<ShopForm> s_shopForm("Zulmar.Hotfix.ShopForm",
///                                           {{"OnInit", &ShopForm::OnInit}, {"OnOpen", &ShopForm::OnOpen}});
///
/// Methods may be static or inherited, and take their parameters by value or by const reference.
template <class T>
class TypeExport
{
public:
    class Member
    {
    public:
        template <class Result, class... Params>
        Member(std::string_view name, Result (*function)(Params...)) : m_name(name)
        {
            Bind<Result, Params...>([function](void*, const auto&... values) { return function(values...); });
        }

        // The owner is T even when Class is a base of it, because instances are tagged with
        // typeid(T).
        template <class Result, class Class, class... Params>
        Member(std::string_view name, Result (Class::*method)(Params...)) : m_name(name), m_owner(&typeid(T))
        {
            Bind<Result, Params...>(OnInstance(method));
        }

        template <class Result, class Class, class... Params>
        Member(std::string_view name, Result (Class::*method)(Params...) const) : m_name(name), m_owner(&typeid(T))
        {
            Bind<Result, Params...>(OnInstance(method));
        }

    private:
        friend class TypeExport;

        static auto OnInstance(auto method)
        {
            // The pointer was made from a T, so the cast must name T; std::invoke then converts to
            // the base for an inherited method.
            return [method](void* object, const auto&... values)
            { return std::invoke(method, *static_cast<T*>(object), values...); };
        }

        template <class Param>
        static const Param& Unbox(const Value& value)
        {
            // A Value parameter gets the argument itself, since any_cast would look for a Value
            // inside the Value.
            if constexpr (std::is_same_v<Param, Value>)
                return value;
            else
                return std::any_cast<const Param&>(value);
        }

        template <class Result, class... Params>
        void Bind(auto function)
        {
            // Strips const and references: a const std::string& is listed as std::string, the type
            // that a Value holds.
            Bind<Result, std::remove_cvref_t<Params>...>(function, std::index_sequence_for<Params...>());
        }

        template <class Result, class... Params, std::size_t... Index>
        void Bind(auto function, std::index_sequence<Index...>)
        {
            m_parameters = {&typeid(Params)...};
            // Index pairs each parameter with its slot: (int, float) becomes
            // Unbox<int>(arguments[0]), Unbox<float>(arguments[1]).
            m_call = [function](void* object, [[maybe_unused]] const Value* arguments)
            {
                // Stays empty for a void function.
                Value result;
                if constexpr (std::is_void_v<Result>)
                    function(object, Unbox<Params>(arguments[Index])...);
                else
                    result = function(object, Unbox<Params>(arguments[Index])...);
                return result;
            };
        }

        // Only a view, so the text must outlive the Member; the TypeExport constructor copies it.
        std::string_view m_name;
        const std::type_info* m_owner = nullptr;
        std::vector<const std::type_info*> m_parameters;
        Method::Call m_call;
    };

    explicit TypeExport(const std::string& fullName, std::initializer_list<Member> members = {})
    {
        std::vector<Method> methods;
        for (const Member& member : members)
            methods.emplace_back(fullName + "." + std::string(member.m_name), member.m_owner, member.m_parameters,
                                 member.m_call);

        // Stays null when T cannot be default constructed, which makes CreateInstance throw.
        TypeInfo::Constructor construct = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            construct = [] { return Instance{std::make_shared<T>(), &typeid(T)}; };
        CodeModule::Export(TypeInfo(fullName, construct, std::move(methods)));
    }
};

} // namespace Engine
