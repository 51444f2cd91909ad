/*
 * Checks when components are notified, how errors in them are contained, and how routines and
 * tasks end. Witness components write their notifications to one shared list, which the tests take
 * and empty between steps. A reaction stored in a witness runs inside the notification it is named
 * after, which lets a test destroy, reparent or throw in the middle of a frame. The coroutines
 * further down do the same for routines that wait on frames, game time or a task.
 */
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;

/// Writes down each notification, then does what the test has asked for at that point.
class Witness : public SceneComponent
{
public:
    // Shared by the witnesses of a test, so that the order between different objects can be seen.
    static inline std::vector<std::string> seen;
    std::map<std::string, std::function<void()>> reactions;

private:
    void Note(const std::string& what)
    {
        // Recorded before the reaction runs, so whatever the reaction causes is listed after it,
        // as in "a.frame", "b.off".
        seen.push_back(Owner().name + "." + what);
        if (reactions.contains(what))
            reactions[what]();
    }

    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
};
// Lets the JSON of the tests name the component as "Witness".
ENGINE_REGISTER_TYPE(Witness);

class Lifecycle : public Testing::EngineTest
{
protected:
    // The list is static and outlives a test, so what an earlier one left behind must go.
    Lifecycle() { Witness::seen.clear(); }
    // Empties the list as it returns it, so the next expectation sees only what has happened
    // since.
    static std::vector<std::string> Seen() { return std::exchange(Witness::seen, {}); }
};

TEST_F(Lifecycle, NotificationsComeInOrder)
{
    const auto a = Make(R"({"name": "a", "components": [{"type": "Witness"}],
                            "children": [{"name": "b", "components": [{"type": "Witness"}]},
                                         {"name": "c", "active": false, "components": [{"type": "Witness"}]}]})");
    // Waking runs through the whole active tree before anything is enabled. The inactive "c" is
    // told nothing, neither here nor when it is destroyed.
    EXPECT_THAT(Seen(), ElementsAre("a.wake", "b.wake", "a.on", "b.on"));
    Step();
    EXPECT_THAT(Seen(), ElementsAre("a.first", "b.first", "a.frame", "b.frame", "a.late", "b.late"));

    a->SetActive(false);
    Step();
    a->SetActive(true);
    a->Find("b")->GetComponent<Witness>()->SetEnabled(false);
    // Destruction waits for the end of the step: "a" still gets its frame and late frame. The
    // disabled "b" gets neither, and no second "off".
    a->Destroy();
    Step();
    EXPECT_THAT(Seen(), ElementsAre("a.off", "b.off", "a.on", "b.on", "b.off", "a.frame", "a.late", "a.off", "a.gone",
                                    "b.gone"));
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, AStepMayDestroyItselfAndOthers)
{
    const auto a = Add<Witness>("a");
    const auto b = Add<Witness>("b");
    Add<Witness>("c");
    Step();
    Seen();

    a->reactions["frame"] = [&]
    {
        // Unlike Destroy, this takes effect at once, so both references are already empty two
        // lines on. "b" loses the frame it was still due, while "c" behind it must not be skipped.
        b->Owner().DestroyNow();
        a->Owner().DestroyNow();
        EXPECT_FALSE(a || b);
    };
    Step();
    EXPECT_THAT(Seen(), ElementsAre("a.frame", "b.off", "b.gone", "a.off", "a.gone", "c.frame", "c.late"));
    // Following a reference to a destroyed component throws.
    EXPECT_THROW(a->Enabled(), Error);
}

TEST_F(Lifecycle, AnErrorIsLoggedWithItsPathAndOnlyAFatalOneEndsTheFrame)
{
    const auto a = SceneObject::Create("a", SceneObject::Create("top"))->AddComponent<Witness>();
    Add<Witness>("b");
    a->reactions["frame"] = [] { throw Error("broken"); };
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre("E top/a (Witness): broken"));
    EXPECT_THAT(Seen(), testing::Contains("b.frame"));

    a->reactions["frame"] = [] { throw FatalError("hopeless"); };
    EXPECT_THROW(Step(), FatalError);
}

// Runs up to its first wait as soon as it is started, hence the frame number 0 in the tests. The
// list is held by reference and must outlive the routine; the task is a parameter by value and
// lives in the coroutine itself.
Routine CountFrames(std::vector<int>& frames, Task<int> task)
{
    const auto note = [&frames] { frames.push_back(static_cast<int>(Time::FrameCount())); };
    note();
    co_await NextFrame{};
    note();
    co_await WaitSeconds{1};
    note();
    frames.push_back(co_await task);
}

Task<int> Doubled(Task<int> task)
{
    co_return 2 * co_await task;
}

TEST_F(Lifecycle, RoutinesWaitForFramesGameTimeAndTasks)
{
    std::vector<int> frames;
    const TaskSource<int> source;
    const RoutineHandle routine = Add<Witness>()->StartRoutine(CountFrames(frames, Doubled(source.GetTask())));
    Time::timeScale = 0.5f;
    // Each step is 0.05 s of game time, so the one second wait begun in frame 1 takes 20 frames
    // and ends in frame 21. The other steps find the routine waiting for its task.
    Step(30, 0.1f);
    source.SetResult(50);
    // Setting the result does not finish the routine on the spot; the next step does.
    EXPECT_TRUE(routine);
    Step();
    EXPECT_THAT(frames, ElementsAre(0, 1, 21, 100));
    EXPECT_FALSE(routine);
}

TEST_F(Lifecycle, ARoutineEndsWithItsObjectAndAbandonsItsTask)
{
    std::vector<int> frames;
    const TaskSource<int> source;
    const auto owner = Add<Witness>();
    owner->StartRoutine(CountFrames(frames, Doubled(source.GetTask())));
    owner->Owner().SetActive(false);
    // Switching the object back on does not revive the routine, and the result set later finds no
    // one waiting.
    owner->Owner().SetActive(true);
    Step(100);
    source.SetResult(1);
    EXPECT_THAT(frames, ElementsAre(0));
}

Task<int> Twice(Task<int>& task)
{
    co_return 2 * co_await task;
}

Routine NoteResult(Task<int>& task, int& result)
{
    result = co_await task;
}

TEST_F(Lifecycle, ATaskAndWhatAwaitsItMayGoInEitherOrder)
{
    const TaskSource<int> source;
    std::optional<Task<int>> task(source.GetTask());
    // The returned task dies at the end of this statement, so the awaiter goes before what it
    // awaits. The source task must then accept another awaiter.
    std::ignore = Twice(*task);

    int result = 0;
    Add<Witness>()->StartRoutine(NoteResult(*task, result));
    source.SetResult(4);
    // Now the opposite order: the awaited task is gone before the routine has taken its result,
    // yet the 4 must arrive.
    task.reset();
    Step();
    EXPECT_EQ(result, 4);
}

TEST_F(Lifecycle, AnObjectPutBelowADyingOneGoesWithIt)
{
    const auto dying = Add<Witness>();
    const auto stray = SceneObject::Create("Stray");
    // The stray gets its new parent while that parent is already being destroyed, too late for an
    // ordinary walk over its children.
    dying->reactions["gone"] = [&] { stray->SetParent(&dying->Owner()); };
    dying->Owner().DestroyNow();
    Step();
    EXPECT_FALSE(stray);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
