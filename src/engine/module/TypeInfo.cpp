/*
 * Finds the methods of an exported class and makes its instances. Methods are kept by full name,
 * so FindMethod looks for "Start" in "Game.Entry" as "Game.Entry.Start".
 */
#include "engine/module/TypeInfo.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace Engine
{

TypeInfo::TypeInfo(std::string fullName, Constructor construct, std::vector<Method> methods)
    : m_fullName(std::move(fullName)), m_construct(construct), m_methods(std::move(methods))
{
}

const Method* TypeInfo::FindMethod(std::string_view name, MethodKind kind) const
{
    const auto found = std::ranges::find(m_methods, Format("{0}.{1}", m_fullName, name), &Method::FullName);
    if (found == m_methods.end())
        return nullptr;
    // Only the first method of that name is judged; if its kind differs, the result is null.
    return kind == MethodKind::Either || found->IsStatic() == (kind == MethodKind::Static) ? &*found : nullptr;
}

Instance TypeInfo::CreateInstance() const
{
    if (!m_construct)
        throw Error(Format("{0} has no public parameterless constructor.", m_fullName));
    return m_construct();
}

} // namespace Engine
