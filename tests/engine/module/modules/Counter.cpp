/*
 * The module that the loading tests use, compiled once for each value of BUILD so that its
 * messages, statics and results tell the builds apart. Its globals do the work at load time: they
 * log a greeting, hook the end of the run, and register a component, a clashing type name, an
 * asset format and the exported types. The exported methods cover static and instance calls, any
 * value, and an exception.
 */
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/io/Asset.h"
#include "engine/module/TypeExport.h"
#include "engine/scene/SceneComponent.h"

#include <Score.pb.h>

using namespace Engine;

namespace
{

// Has to stay above the other globals, as they are initialised from top to bottom and the greeting
// already reads it.
const std::string s_build = "build " + std::to_string(BUILD);
const RestartHook s_sayGoodbye([] { Log::Info(s_build + " ends"); });
// The comma expression turns the log call into an initialiser, so it runs as soon as the library
// is loaded.
const bool s_greeted = (Log::Info(s_build + " is loaded"), true);

} // namespace

struct Named
{
    std::string Name() const { return name; }

    std::string name = "counter";
};

struct Total
{
    int total = 0;
};

// Name belongs to the second base, which does not lie at the start of the object, so calling it
// also tests that the pointer is adjusted.
struct Counter : Total, Named
{
    // Inline, with a static: what the dynamic linker likes best to share between libraries.
    static int NextTicket()
    {
        static int last = BUILD * 100;
        return ++last;
    }

    static std::string Encode(int points)
    {
        Score score;
        score.set_points(points);
        return score.SerializeAsString();
    }

    static Value Echo(const Value& value) { return value; }
    static void Fail(const std::string& reason) { throw FormatError(reason); }

    int Add(int amount, bool twice) { return total += twice ? 2 * amount : amount; }
};

struct Beacon : SceneComponent
{
    void OnWake() override { Log::Info(s_build + " shines"); }
};

struct Impostor : SceneComponent
{
};

struct Sealed
{
    explicit Sealed(int) {}
};

ENGINE_REGISTER_TYPE(Beacon);
// Takes a name that the host has registered for a type of its own.
const TypeRegistration<Impostor> s_impostor("Resident");
// The plus turns the lambda into a plain function pointer.
const AssetFormat s_countFormat(".count", +[](Bytes&&) { return std::make_shared<Asset>(); });

const TypeExport<Sealed> s_sealed("Test.Sealed");
const TypeExport<Total> s_total("Test.Total");
const TypeExport<Counter> s_counter("Test.Counter", {{"NextTicket", &Counter::NextTicket},
                                                     {"Encode", &Counter::Encode},
                                                     {"Echo", &Counter::Echo},
                                                     {"Fail", &Counter::Fail},
                                                     {"Add", &Counter::Add},
                                                     {"Name", &Counter::Name}});
