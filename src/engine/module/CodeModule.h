#pragma once

#include "engine/base/Bytes.h"
#include "engine/module/TypeInfo.h"

namespace Engine
{

/// Code loaded from bytes: a shared object made by zulmar_add_module, which calls the libraries directly and is
/// itself called by name.
///
///     const CodeModule& module = CodeModule::Load("Game", code, symbols);
///     module.GetType("Game.Entry").FindMethod("Start", MethodKind::Static)->Invoke({});
///
/// Loading runs the module's static initialisers, so the caller must know where the bytes came from. A module is
/// never unloaded, as any callback or asset may still lead into it, but it serves one run only: each load has
/// statics of its own, and what it registered is withdrawn when the run ends. Main thread only.
class CodeModule
{
public:
    /// Refuses, before any of it runs, code that is no whole module, was built against other headers than these
    /// libraries, or does not belong to `symbols`. Throws an Error that gives `name` and the reason.
    static const CodeModule& Load(const std::string& name, ByteView code, ByteView symbols);

    /// A digest of the libraries' headers. A module shares the layout of every class with them, so it carries the
    /// digest that it was built with, and the two must be equal.
    static std::string_view InterfaceDigest();

    /// Null when the module exports no such type.
    const TypeInfo* FindType(std::string_view fullName) const;

    /// Throws an Error when the module exports no such type.
    const TypeInfo& GetType(std::string_view fullName) const;

    /// For TypeExport: adds a type to the module that is being loaded.
    static void Export(TypeInfo type);

    /// For the frame loop, after the restart hooks: withdraws the types, formats and hooks of every module.
    static void RetireAll();

private:
    explicit CodeModule(std::string name) : m_name(std::move(name)) {}

    static bool IsInModule(const void* address);
    void Open(ByteView code, ByteView symbols);
    void CheckExports() const;

    std::string m_name;
    const void* m_mapping = nullptr;
    std::vector<TypeInfo> m_types;
};

} // namespace Engine
