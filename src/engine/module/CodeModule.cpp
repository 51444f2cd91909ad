#include "engine/module/CodeModule.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Strings.h"
#include "engine/io/Asset.h"
#include "engine/io/FileSystem.h"
#include "engine/io/MemoryFile.h"
#include "engine/io/Reflected.h"
#include "engine/module/ElfImage.h"

#include <dlfcn.h>

#include <algorithm>
#include <list>
#include <set>

namespace Engine
{
namespace
{

CodeModule* s_openingModule = nullptr;

// Never freed: the statics of a module, which go at the process's exit, may still look at it.
std::list<CodeModule>& LoadedModules()
{
    static auto* const modules = new std::list<CodeModule>;
    return *modules;
}

void CheckBeforeRunning(ByteView code, ByteView symbols)
{
    const ElfImage codeImage(code, "its code");
    codeImage.CheckSegments();
    const std::string_view digest = AsText(codeImage.Section(".zulmar.interface"));
    if (digest.empty() || codeImage.BuildId().empty())
        throw Error("its code is a shared object, but was not made by zulmar_add_module");
    if (digest != CodeModule::InterfaceDigest())
        throw Error(Format("it was built against an incompatible shell (interface {0}, where this one has {1})", digest,
                           CodeModule::InterfaceDigest()));

    const std::string symbolsId = ElfImage(symbols, "its symbol file").BuildId();
    if (symbolsId != codeImage.BuildId())
        throw Error(
            Format("its symbols belong to another build ({0}, where the code is {1})", symbolsId, codeImage.BuildId()));
}

// A debugger looks for the symbols beside the code, under the name that the code gives. Beside a memory file there
// are only the other descriptors, so that name becomes a number, padded with slashes to its old length.
Bytes PointAtSymbols(ByteView code, const MemoryFile& symbolFile)
{
    Bytes linked(code.begin(), code.end());
    const ByteView link = ElfImage(code, "its code").Section(".gnu_debuglink");
    const std::size_t length = AsText(link).find('\0');
    const std::string number(FileName(symbolFile.Path()));
    if (length != std::string_view::npos && length >= number.size())
        std::ranges::copy(AsBytes(std::string(length - number.size(), '/') + number),
                          linked.begin() + (link.data() - code.data()));
    return linked;
}

} // namespace

const CodeModule& CodeModule::Load(const std::string& name, ByteView code, ByteView symbols)
{
    try
    {
        CheckBeforeRunning(code, symbols);
        CodeModule& module = LoadedModules().emplace_back(CodeModule(name));
        module.Open(code, symbols);
        module.CheckExports();
        return module;
    }
    catch (const Error& error)
    {
        throw Error(Format("The module '{0}' cannot be loaded: {1}.", name, error.what()));
    }
}

const TypeInfo* CodeModule::FindType(std::string_view fullName) const
{
    const auto found = std::ranges::find(m_types, fullName, &TypeInfo::FullName);
    return found == m_types.end() ? nullptr : &*found;
}

const TypeInfo& CodeModule::GetType(std::string_view fullName) const
{
    const TypeInfo* const type = FindType(fullName);
    if (!type)
        throw Error(Format("The module '{0}' has no type '{1}'.", m_name, fullName));
    return *type;
}

void CodeModule::Export(TypeInfo type)
{
    if (!s_openingModule)
        throw Error(Format("'{0}' must be exported at namespace scope, in a module.", type.FullName()));
    s_openingModule->m_types.push_back(std::move(type));
}

void CodeModule::RetireAll()
{
    if (LoadedModules().empty())
        return;
    Reflected::Withdraw(IsInModule);
    AssetFormat::Withdraw(IsInModule);
    RestartHook::Withdraw(IsInModule);
}

bool CodeModule::IsInModule(const void* address)
{
    dl_find_object found{};
    return _dl_find_object(const_cast<void*>(address), &found) == 0 &&
           std::ranges::count(LoadedModules(), found.dlfo_link_map, &CodeModule::m_mapping) > 0;
}

void CodeModule::Open(ByteView code, ByteView symbols)
{
    MemoryFile symbolFile(m_name + " symbols", symbols);
    MemoryFile file(m_name, PointAtSymbols(code, symbolFile));
    const std::string path = file.Path();

    s_openingModule = this;
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    s_openingModule = nullptr;
    if (!library)
        throw Error(ReplaceAll(dlerror(), path + ": ", ""));

    // The dynamic linker knows a library by its path, so one that is used again would give the old code.
    file.Keep();
    symbolFile.Keep();
    dlinfo(library, RTLD_DI_LINKMAP, static_cast<void*>(&m_mapping));
}

// Export cannot complain of this itself: an error must not leave a static initialiser.
void CodeModule::CheckExports() const
{
    std::set<std::string_view> names;
    const auto add = [&](const std::string& name)
    {
        if (!names.insert(name).second)
            throw Error(Format("it exports '{0}' twice", name));
    };
    for (const TypeInfo& type : m_types)
    {
        add(type.FullName());
        for (const Method& method : type.Methods())
            add(method.FullName());
    }
}

} // namespace Engine
