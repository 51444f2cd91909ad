/*
 * Checks the engine's basic building blocks: object references and the delegates bound to them,
 * signals, the mailbox between threads, text formatting and parsing, rotations, curves and
 * colours. The tests share no state. Counter is the listener for the reference and signal tests,
 * and its running total shows which calls arrived.
 */
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Mailbox.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>

namespace Engine
{
namespace
{

struct Counter : Object
{
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Refs, ADeadRefStaysEmptyAndDistinctWhenItsSlotIsUsedAgain)
{
    std::optional<Counter> counter(std::in_place);
    const Ref<Counter> old = &*counter;
    const Delegate<void(int)> add(&*counter, &Counter::Add);
    // Emplacing destroys the first counter and builds the second in the same storage, so an
    // address alone could not tell the two apart.
    counter.emplace();
    const Ref<Counter> fresh = &*counter;

    EXPECT_EQ(old.Id().slot, fresh.Id().slot);
    EXPECT_FALSE(old);
    // A dead reference equals neither its successor nor an empty one; otherwise a container keyed
    // by references would mix up objects.
    EXPECT_EQ((std::unordered_set{old, fresh, Ref<Counter>()}).size(), 3u);
    add(1);
    EXPECT_EQ(fresh->total, 0);
}

TEST(Signals, ListenersAreRemovedByTargetAndMethod)
{
    Counter a;
    Counter b;
    Signal<void(int)> signal;
    for (Counter* counter : {&a, &a, &b})
        signal.Add({counter, &Counter::Add});
    EXPECT_FALSE(signal.Remove({&a, &Counter::Subtract}));
    // The first counter was added twice and one entry goes, so a call with 5 gives it 5, not 0 or
    // 10.
    EXPECT_TRUE(signal.Remove({&a, &Counter::Add}));
    signal(5);
    EXPECT_EQ(std::pair(a.total, b.total), std::pair(5, 5));
}

TEST(Signals, AListenerMayChangeOrDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<void()>>();
    std::string calls;
    Action once;
    once = [&]
    {
        // The listener removes itself while it is running, then adds fifty more, which wait for
        // the next call. The first call gives "ab"; the second gives "b", then "c" from the first
        // newcomer, which destroys the signal and so silences the other 49.
        signal->Remove(std::exchange(once, nullptr));
        for (int i = 0; i < 50; ++i)
            signal->Add([&] { signal.reset(), calls += 'c'; });
        calls += 'a';
    };
    signal->Add(once);
    signal->Add([&] { calls += 'b'; });
    (*signal)();
    (*signal)();
    EXPECT_EQ(calls, "abbc");
}

TEST(Mailboxes, WorkCrossesThreadsAndIsDroppedAfterTheClose)
{
    std::string done;
    Mailbox mailbox;
    std::thread(
        [&done, &mailbox, post = mailbox.GetSender()]
        {
            post([&] { done += 'a'; });
            // The close happens during delivery, so the 'b' already queued behind it is dropped as
            // well as the later 'c'.
            post([&] { mailbox.Close(); });
            post([&] { done += 'b'; });
        })
        .join();
    mailbox.Deliver();
    mailbox.Post([&] { done += 'c'; });
    mailbox.Deliver();
    EXPECT_EQ(done, "a");
}

TEST(Formatting, WritesEveryStyle)
{
    // Halves round away from zero, by the decimal digits: 1.005f is stored slightly below 1.005
    // yet gives 1.01. A negative number that rounds to zero loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0} {{{0}}}", "a", true), "Truea {a}"},
        {Format("{0:D2} {1:D2} {2:D3}", 7, 100, -5), "07 100 -005"},
        {Format("{0:x8} {1:X} {2:x}", -1, 0xABCDu, INT64_MIN), "ffffffff ABCD 8000000000000000"},
        {Format("{0:F2} {1:F2} {2:F0} {3:F2}", 0.125f, 1.005f, -2.5, -0.001), "0.13 1.01 -3 0.00"},
        {Format("{0:F2} {1:F1} {2:F3}", 999.999f, 3, 0.0005), "1000.00 3.0 0.001"},
        {Format("{0:N0} {1:N1}", INT64_MIN, 123456.78), "-9,223,372,036,854,775,808 123,456.8"},
        {Format("{0} {1} {2} {3}", 1.2345678f, 100.0f, 0.0f, 0.1), "1.234568 100 0 0.1"},
        {Format("{0} {1} {2}", 12345678.0f, 0.00001f, 0.0001f), "1.234568E+07 1E-05 0.0001"},
        {Format("{0:F2} {1}", NAN, -INFINITY), "NaN -Infinity"},
        {Format("[{0,4}][{0,-3}]", "中"), "[   中][中  ]"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    for (const char* pattern : {"{1}", "{", "}", "{}", "{-1}", "{0:Q}", "{0:D2}", "{0,9999999}", "{0:F999}"})
        EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
}

TEST(Texts, CountInUtf16UnitsAndSurviveBadBytes)
{
    EXPECT_EQ(Utf16Length("a中😀\xE4\xB8"), 5u);
    EXPECT_EQ(FromUtf16(ToUtf16("a中😀\xFF")), "a中😀\uFFFD");
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    for (const char* text : {"", "+-1", "1x", "2147483648", "1.0"})
        EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Maths, EulerAnglesApplyZThenXThenYAndReadBack)
{
    // About z, x goes to y; about x, y goes to z; about y, z goes to x.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), Vector3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Vector3(0, 0, 1), Vector3(0, -1, 0)), 1e-5f);
    // 330 must not come back as -30. At 90 about x the other two axes coincide, so the whole turn
    // is read back about y.
    for (const Vector3& angles : {Vector3(30, 200, 45), Vector3(330, 0, 0), Vector3(90, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
}

TEST(Maths, CurvesClampAndColoursParse)
{
    const Curve ease = Curve::EaseInOut(1, 0, 3, 8);
    // A quarter of the way, 3t² - 2t³ is 0.15625, and 8 times that is 1.25.
    EXPECT_FLOAT_EQ(ease.Evaluate(1.5f), 1.25f);
    EXPECT_EQ(std::pair(ease.Evaluate(-9), ease.Evaluate(9)), std::pair(0.0f, 8.0f));
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 10).Evaluate(1), 4);

    EXPECT_EQ(Color::Parse("#FF003366"), (Color{1, 0, 0.2f, 0.4f}));
    EXPECT_EQ(Color::Parse("Red"), Color::Parse("#f00"));
    for (const char* text : {"", "#", "#12345", "#gg0000", "ff0000"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

} // namespace
} // namespace Engine
