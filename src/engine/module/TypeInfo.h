#pragma once

#include "engine/module/Method.h"

#include <string_view>

namespace Engine
{

enum class MethodKind
{
    Static,
    Instance,
    Either
};

/// A class that a CodeModule exports with TypeExport.
class TypeInfo
{
public:
    using Constructor = Instance (*)();

    /// `construct` is null for a class without a public parameterless constructor.
    TypeInfo(std::string fullName, Constructor construct, std::vector<Method> methods);

    const std::string& FullName() const { return m_fullName; }
    const std::vector<Method>& Methods() const { return m_methods; }

    /// By exact name; null when there is none of that kind. The method lasts as long as the process.
    const Method* FindMethod(std::string_view name, MethodKind kind) const;

    /// Throws an Error when the class has no public parameterless constructor.
    Instance CreateInstance() const;

private:
    std::string m_fullName;
    Constructor m_construct;
    std::vector<Method> m_methods;
};

} // namespace Engine
