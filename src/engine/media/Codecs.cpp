#include "engine/media/Codecs.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <dlfcn.h>

namespace Engine
{
namespace
{

struct Loaded
{
    const Codecs* codecs = nullptr;
    std::string error; ///< Why there are none.
};

Loaded LoadCodecs()
{
    Dl_info engine{};
    dladdr(reinterpret_cast<void*>(&LoadCodecs), &engine);
    const std::string_view enginePath = engine.dli_fname;
    const std::string path = std::string(enginePath.substr(0, enginePath.rfind('/') + 1)) + "libzulmar_codecs.so";

    void* const library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const entry = library ? dlsym(library, "ZulmarCodecs") : nullptr;
    if (!entry)
        return {.error = Format("The codecs cannot be loaded: {0}", std::string(dlerror()))};
    return {.codecs = reinterpret_cast<decltype(&ZulmarCodecs)>(entry)()};
}

// Once, on whichever thread asks first; whoever needs the codecs hears of a failure from Get.
const Loaded& TheCodecs()
{
    static const Loaded loaded = LoadCodecs();
    return loaded;
}

} // namespace

const Codecs& Codecs::Get()
{
    const Loaded& loaded = TheCodecs();
    if (!loaded.codecs)
        throw Error(loaded.error);
    return *loaded.codecs;
}

} // namespace Engine
