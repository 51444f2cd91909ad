#include "engine/media/Codecs.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace Engine
{
namespace
{

const Codecs* LoadCodecs()
{
    Dl_info engine{};
    dladdr(reinterpret_cast<void*>(&LoadCodecs), &engine);
    const std::string_view enginePath = engine.dli_fname;
    const std::string path = std::string(enginePath.substr(0, enginePath.rfind('/') + 1)) + "libzulmar_codecs.so";

    void* const library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const entry = library ? dlsym(library, "ZulmarCodecs") : nullptr;
    if (!entry)
        throw Error(Format("The codecs cannot be loaded: {0}", std::string(dlerror())));
    return reinterpret_cast<decltype(&ZulmarCodecs)>(entry)();
}

// Whoever needs the codecs hears of a failure from Get.
void LoadQuietly()
try
{
    Codecs::Get();
}
catch (const std::exception&)
{
}

} // namespace

const Codecs& Codecs::Get()
{
    static const Codecs* const codecs = LoadCodecs();
    return *codecs;
}

void Codecs::LoadEarly()
{
    static std::once_flag started;
    std::call_once(started, [] { std::thread(LoadQuietly).detach(); });
}

} // namespace Engine
