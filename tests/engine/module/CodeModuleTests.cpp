/*
 * Loads builds 1 and 2 of the Counter module from their packaged bytes and checks what the host
 * may do with them: look up types and methods by name, call them with checked arguments, and
 * refuse files that do not fit. A loaded module belongs to the current run of the app. Restart
 * ends it, takes back what it registered and lets the next load start from fresh statics. The
 * module logs when it is loaded, wakes a beacon and ends, and the tests read its life from those
 * lines.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/Asset.h"
#include "engine/io/FileSystem.h"
#include "engine/module/CodeModule.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

// The module registers a type of its own under this same name, so tests can tell which of the two
// a lookup finds.
struct Resident : SceneComponent
{
};
ENGINE_REGISTER_TYPE(Resident);

// Both builds are loaded under the name Counter; the number picks the compiled variant, and the
// kind its code or its symbols.
Bytes CounterAsset(int build, std::string_view kind)
{
    return ReadFile(Testing::BuildPath(
        Format("tests/engine/module/Assets/GameMain/GMResources/HotfixDLL/Counter{0}.{1}.bytes", build, kind)));
}

// The module stays usable after another build is loaded in the same run, which the test with
// instances of a stranger relies on.
const CodeModule& LoadCounter(int build)
{
    return CodeModule::Load("Counter", CounterAsset(build, "dll"), CounterAsset(build, "pdb"));
}

const Method& MethodOf(const CodeModule& module, std::string_view name)
{
    // The result of FindMethod is dereferenced at once, so the name must be one that the module
    // exports.
    return *module.GetType("Test.Counter").FindMethod(name, MethodKind::Either);
}

// The check makes sure that the patch really changes something; otherwise a case could pass with
// an untouched file. A replacement should be as long as the original, as libzulmar_absent is,
// because offsets inside a shared object would shift.
Bytes Patched(const Bytes& bytes, std::string_view from, std::string_view to)
{
    EXPECT_TRUE(Contains(AsText(bytes), from)) << from;
    return ToBytes(ReplaceAll(AsText(bytes), from, to));
}

auto RaisesError(const std::string& part)
{
    return ThrowsMessage<Error>(HasSubstr(part));
}

class CodeModuleTest : public Testing::EngineTest
{
protected:
    void Restart()
    {
        app->Restart();
        Step();
    }
};

TEST_F(CodeModuleTest, FindsTypesAndMethodsByExactNameAndKind)
{
    const CodeModule& module = LoadCounter(1);
    // The namespace is part of the name, so Counter alone finds nothing.
    EXPECT_FALSE(module.FindType("Counter"));
    EXPECT_THAT([&] { module.GetType("Test.counter"); }, RaisesError("has no type 'Test.counter'"));

    const TypeInfo& counter = module.GetType("Test.Counter");
    EXPECT_TRUE(counter.FindMethod("Echo", MethodKind::Static));
    EXPECT_FALSE(counter.FindMethod("Echo", MethodKind::Instance));
    EXPECT_TRUE(counter.FindMethod("Add", MethodKind::Instance));
    EXPECT_FALSE(counter.FindMethod("Add", MethodKind::Static));
    EXPECT_FALSE(counter.FindMethod("add", MethodKind::Either));
    EXPECT_THAT([&] { module.GetType("Test.Sealed").CreateInstance(); }, RaisesError("no public parameterless"));
}

TEST_F(CodeModuleTest, CallsCarryValuesResultsAndErrorsAcross)
{
    const CodeModule& module = LoadCounter(1);
    const Instance first = module.GetType("Test.Counter").CreateInstance();
    const Instance second = module.GetType("Test.Counter").CreateInstance();
    const Method& add = MethodOf(module, "Add");

    // The total starts at 0: 3 doubled gives 6, and 1 more gives 7. The second instance has its
    // own total and gives 1.
    EXPECT_EQ(std::any_cast<int>(add.Invoke(first, 3, true)), 6);
    EXPECT_EQ(std::any_cast<int>(add.Invoke(first, 1, false)), 7);
    EXPECT_EQ(std::any_cast<int>(add.Invoke(second, 1, false)), 1);
    EXPECT_EQ(std::any_cast<std::string>(MethodOf(module, "Name").Invoke(first)), "counter");
    EXPECT_EQ(std::any_cast<double>(MethodOf(module, "Echo").Invoke({}, Value(2.5))), 2.5);
    // A static method accepts an instance that it does not need, and an empty Value comes back
    // empty.
    EXPECT_FALSE(MethodOf(module, "Echo").Invoke(first, Value()).has_value());
    // The exact type has to survive the way out of the module, or the catch for FormatError on
    // this side would not match.
    EXPECT_THAT([&] { MethodOf(module, "Fail").Invoke({}, std::string("no")); }, ThrowsMessage<FormatError>("no"));
}

TEST_F(CodeModuleTest, ACallThatDoesNotFitIsAnErrorAndDoesNotRun)
{
    const CodeModule& module = LoadCounter(1);
    const Instance counter = module.GetType("Test.Counter").CreateInstance();
    const Method& add = MethodOf(module, "Add");

    EXPECT_THAT([&] { add.Invoke(counter, 1); }, RaisesError("Test.Counter.Add takes 2 argument(s)"));
    EXPECT_THAT([&] { add.Invoke(counter, 1, true, 2); }, RaisesError("called with 3"));
    EXPECT_THAT([&] { add.Invoke(counter, 1.0f, true); }, RaisesError("int as argument 1, but was called with float"));
    EXPECT_THAT([&] { add.Invoke(counter, 1, Value()); },
                RaisesError("bool as argument 2, but was called with no value"));
    // Total is a base of Counter and the last one is a Counter from another build. Both are
    // refused, because only an instance of the very type that owns the method is accepted.
    for (const Instance& stranger : {Instance(), module.GetType("Test.Total").CreateInstance(),
                                     LoadCounter(2).GetType("Test.Counter").CreateInstance()})
        EXPECT_THAT([&] { add.Invoke(stranger, 1, true); }, RaisesError("an instance of its own type"));
    // Adding 0 returns the total, so 0 proves that none of the refused calls ran.
    EXPECT_EQ(std::any_cast<int>(add.Invoke(counter, 0, false)), 0);
}

TEST_F(CodeModuleTest, RefusesWhatItCannotTrustBeforeAnyOfItRuns)
{
    const Bytes code = CounterAsset(1, "dll");
    const Bytes symbols = CounterAsset(1, "pdb");
    // Each case spoils one thing and leaves the rest intact, so the reason in the message belongs
    // to that fault alone.
    const struct
    {
        Bytes code;
        Bytes symbols;
        std::string reason;
    } cases[] = {
        {{}, symbols, "its code is not a 64-bit shared object"},
        {ToBytes("<html>Not found</html>"), symbols, "its code is not a 64-bit shared object"},
        {Bytes(code.begin(), code.begin() + 20), symbols, "its code is cut short"},
        {Bytes(code.begin(), code.begin() + code.size() / 2), symbols, "its code is cut short"},
        {Bytes(code.begin(), code.end() - 1), symbols, "its code is cut short"},
        {ReadFile(Testing::BuildPath("tests/engine/module/libcounter_module_1.so")), symbols, "zulmar_add_module"},
        {Patched(code, CodeModule::InterfaceDigest(), "0123456789abcdef"), symbols, "an incompatible shell"},
        {Patched(code, "libzulmar_engine", "libzulmar_absent"), symbols, "libzulmar_absent"},
        {code, CounterAsset(2, "pdb"), "its symbols belong to another build"},
        {code, {}, "its symbol file is not"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { CodeModule::Load("Counter", each.code, each.symbols); }, RaisesError(each.reason));
    // The module logs this line from a static initialiser, the first of its code to run. Its
    // absence shows that every case was refused before that.
    EXPECT_FALSE(log.Has("is loaded"));

    CodeModule::Load("Counter", code, symbols);
    EXPECT_TRUE(log.Has("build 1 is loaded"));
}

TEST_F(CodeModuleTest, EachLoadHasItsOwnCodeStaticsAndMessages)
{
    // Repeating build 2 and going back to build 1 would reveal a library or a static kept from an
    // earlier load: the tickets would go on at 203 or 103 instead of starting again.
    for (const int build : {1, 2, 2, 1})
    {
        const CodeModule& module = LoadCounter(build);
        EXPECT_EQ(std::any_cast<int>(MethodOf(module, "NextTicket").Invoke({})), build * 100 + 1);
        EXPECT_EQ(std::any_cast<int>(MethodOf(module, "NextTicket").Invoke({})), build * 100 + 2);
        // Both texts carry the value 5, but under field 1 in build 1 and field 2 in build 2.
        // Protobuf stores the field number times eight before a varint, which makes 8 and 16.
        // Sharing message code between builds would mix them up.
        EXPECT_EQ(std::any_cast<std::string>(MethodOf(module, "Encode").Invoke({}, 5)),
                  build == 1 ? "\x08\x05" : "\x10\x05");
        Restart();
    }
}

TEST_F(CodeModuleTest, WhatAModuleRegistersEndsWithItsRun)
{
    const std::string beacon = R"({"name": "Beacon", "components": [{"type": "Beacon"}]})";
    const auto resident = Add<Resident>();
    LoadCounter(1);
    Make(beacon);
    EXPECT_EQ(log.Count("build 1 shines"), 1);
    // While the module is loaded, the name creates the module's type, so the cast to this one
    // gives null. The clone below still has the type of its original, whatever the name now means.
    EXPECT_FALSE(Reflected::Create<Resident>("Resident"));
    EXPECT_TRUE(resident->Owner().Clone()->GetComponent<Resident>());
    // The module's format for .count makes a plain Asset. After the restart the same name decodes
    // to a TextAsset again.
    EXPECT_FALSE(std::dynamic_pointer_cast<TextAsset>(DecodeAsset("a.count", {})));

    Restart();
    EXPECT_EQ(log.Count("build 1 ends"), 1);
    EXPECT_THAT([&] { Make(beacon); }, RaisesError("Beacon"));
    EXPECT_TRUE(Reflected::Create<Resident>("Resident"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(DecodeAsset("a.count", {})));

    log.Clear();
    LoadCounter(2);
    Make(beacon);
    Restart();
    // The exact list also shows that build 1, which ended before the log was cleared, does not
    // speak again.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("I build 2 is loaded", "I build 2 shines", "I build 2 ends"));
}

} // namespace
