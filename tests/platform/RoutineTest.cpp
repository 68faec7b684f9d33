/*
 * Checks coroutine routines by running a headless world frame by frame and noting in a journal, or
 * in an int, the frame in which each stretch ran. Start runs a routine up to its first wait; after
 * that the scheduler resumes it during RunFrames when its wait is over. The tests cover the kinds
 * of wait, routines that await one another, and the ways a routine can end: by finishing, by Stop,
 * through its host, by an exception or by a world reset. Expected journals depend on both the
 * frame number and the order in which routines were started.
 */
#include <functional>
#include <memory>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::Behaviour;
using platform::EndOfFrame;
using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::SceneObject;
using platform::Time;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;
using platform::WaitUntil;
using platform::WaitWhile;
using ::testing::ElementsAre;

class Routines : public testing_support::HeadlessWorld {
protected:
    // Makes a new object per call, so a test can destroy or deactivate one host without touching
    // another.
    Behaviour* Host(const std::string& name = "Host") {
        return SceneObject::Create(name)->AddComponent<Behaviour>();
    }
    Journal journal;
};

// Something that reports completion, like a web request or a load operation.
struct Operation {
    bool done = false;
    bool isDone() const { return done; }
};

// The wait is taken by value and so lives in the coroutine frame, which outlasts the temporary
// made by the caller. The int is held by pointer and must outlive the routine.
template <class W>
Routine ResumeOnce(W wait, int* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

// Notes each stretch: "<name>:<frame>".
Routine Counting(std::string name, Journal* journal, int stretches) {
    // With 2 stretches started in frame 0 this notes frames 0 and 1, and the end in frame 2. The
    // name is a by-value parameter because the routine still reads it after the caller's string
    // may be gone.
    for (int i = 0; i < stretches; ++i) {
        journal->push_back(name + ":" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
    }
    journal->push_back(name + ":end");
}

struct WaitCase {
    const char* name;
    float timeScale;
    // Wraps the building of the routine, since each row awaits a different type and one table has
    // to hold them together.
    std::function<Routine(int*)> make;
    int expectedFrame;  // -1: never within the frames run
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

// Runs each row of the table in a world of its own.
class Awaitables : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Awaitables, ResumeInTheRightFrame) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    // Doubles as the value for a routine that did not resume, matching the -1 rows of the table.
    int resumedAt = -1;
    RoutineHandle handle = c.make(&resumedAt).Start(Host());
    EXPECT_EQ(resumedAt, -1) << "the first stretch ends at the wait";
    RunFrames(20, 0.1);
    EXPECT_EQ(resumedAt, c.expectedFrame);
    EXPECT_EQ(handle.isDone(), c.expectedFrame >= 0);
}

// Has nothing but isDone(), which is enough to be awaited, either directly or through a
// shared_ptr.
struct FrameAtLeast {
    int frame;
    bool isDone() const { return Time::frameCount() >= frame; }
};

// Frames last 0.1 s. A wait of 0.35 s is over at 0.4 s, in frame 4; at half speed each frame adds
// 0.05 s, so it takes 7. Paused scaled waits and fixed updates do not resume, while frame and
// realtime waits do. The 0.3 s row guards against rounding: three times 0.1 in double is slightly
// below 0.3f, and the routine must still resume in frame 3. Waits that are already over still cost
// a frame.
INSTANTIATE_TEST_SUITE_P(
    Table, Awaitables,
    ::testing::Values(
        WaitCase{"NextFrame", 1.0f, [](int* at) { return ResumeOnce(NextFrame{}, at); }, 1},
        WaitCase{"NextFrameWhilePaused", 0.0f, [](int* at) { return ResumeOnce(NextFrame{}, at); }, 1},
        WaitCase{"Seconds", 1.0f, [](int* at) { return ResumeOnce(WaitForSeconds{0.35f}, at); }, 4},
        WaitCase{"SecondsExactlyOnAFrame", 1.0f, [](int* at) { return ResumeOnce(WaitForSeconds{0.3f}, at); },
                 3},
        WaitCase{"SecondsAtHalfSpeed", 0.5f, [](int* at) { return ResumeOnce(WaitForSeconds{0.35f}, at); },
                 7},
        WaitCase{"SecondsWhilePaused", 0.0f, [](int* at) { return ResumeOnce(WaitForSeconds{0.35f}, at); },
                 -1},
        WaitCase{"ZeroSecondsWaitsAFrame", 1.0f, [](int* at) { return ResumeOnce(WaitForSeconds{0.0f}, at); },
                 1},
        WaitCase{"RealtimeWhilePaused", 0.0f,
                 [](int* at) { return ResumeOnce(WaitForSecondsRealtime{0.35f}, at); }, 4},
        WaitCase{"EndOfFrame", 1.0f, [](int* at) { return ResumeOnce(EndOfFrame{}, at); }, 1},
        WaitCase{"FixedUpdate", 1.0f, [](int* at) { return ResumeOnce(platform::FixedUpdate{}, at); }, 1},
        WaitCase{"FixedUpdateWhilePaused", 0.0f,
                 [](int* at) { return ResumeOnce(platform::FixedUpdate{}, at); }, -1},
        WaitCase{"Until", 1.0f,
                 [](int* at) { return ResumeOnce(WaitUntil{[] { return Time::frameCount() >= 3; }}, at); },
                 3},
        WaitCase{"While", 1.0f,
                 [](int* at) { return ResumeOnce(WaitWhile{[] { return Time::frameCount() < 3; }}, at); }, 3},
        WaitCase{"UntilAlreadyTrueStillWaitsAFrame", 1.0f,
                 [](int* at) { return ResumeOnce(WaitUntil{[] { return true; }}, at); }, 1},
        WaitCase{"Completable", 1.0f, [](int* at) { return ResumeOnce(FrameAtLeast{5}, at); }, 5},
        WaitCase{"SharedCompletable", 1.0f,
                 [](int* at) { return ResumeOnce(std::make_shared<FrameAtLeast>(FrameAtLeast{6}), at); }, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ACompletableIsTestedOnceAFrameUntilDone) {
    Operation operation;
    int resumedAt = -1;
    // Captures nothing and gets its state through parameters, which are copied into the coroutine
    // frame; captures would stay in the lambda object. The operation is passed by pointer so that
    // the later change to done is seen.
    auto routine = [](Operation* op, int* at) -> Routine {
        co_await *op;
        *at = Time::frameCount();
    };
    routine(&operation, &resumedAt).Start(Host());
    RunFrames(3);
    EXPECT_EQ(resumedAt, -1);
    // Set between frames 3 and 4, so the next test of the operation, in frame 4, lets the routine
    // go on.
    operation.done = true;
    RunFrames(1);
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(Routines, StartRunsTheFirstStretchAtOnceAndEveryStretchOnceAFrame) {
    RoutineHandle handle = Counting("r", &journal, 2).Start(Host());
    EXPECT_THAT(journal, ElementsAre("r:0"));
    EXPECT_TRUE(handle.isRunning());
    RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("r:0", "r:1", "r:end"));
    EXPECT_TRUE(handle.isDone());
    // A finished routine also leaves the scheduler, so nothing piles up.
    EXPECT_EQ(platform::RoutineScheduler::Get().Count(), 0u);
}

TEST_F(Routines, ARoutineWithoutWaitsFinishesInsideStart) {
    RoutineHandle handle = Counting("r", &journal, 0).Start(Host());
    EXPECT_THAT(journal, ElementsAre("r:end"));
    EXPECT_TRUE(handle.isDone());
}

// With frames at 0 it ends without suspending once, which the parent test uses for an instant
// child.
Routine Child(Journal* journal, int frames) {
    journal->push_back("child:start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    journal->push_back("child:end:" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, AParentAwaitingAChildResumesInTheFrameTheChildEnds) {
    auto parent = [](Journal* journal) -> Routine {
        journal->push_back("parent:start");
        // The child starts at once in frame 0 and ends in frame 2, and the parent goes on in that
        // same frame.
        co_await Child(journal, 2);
        journal->push_back("parent:after:" + std::to_string(Time::frameCount()));
        // A child that ends at once costs the parent no frame, so the parent reaches its own
        // NextFrame still in frame 2 and ends in frame 3.
        co_await Child(journal, 0);
        journal->push_back("parent:afterInstant");
        co_await NextFrame{};
        journal->push_back("parent:end:" + std::to_string(Time::frameCount()));
    };
    parent(&journal).Start(Host());
    RunFrames(4);
    EXPECT_THAT(journal, ElementsAre("parent:start", "child:start", "child:end:2", "parent:after:2",
                                     "child:start", "child:end:2", "parent:afterInstant", "parent:end:3"));
}

TEST_F(Routines, AParentCanAwaitARunningRoutineByItsHandle) {
    auto* host = Host();
    // Here the child is started on its own and the parent merely waits for it, so the two are
    // separate routines.
    RoutineHandle child = Child(&journal, 3).Start(host);
    auto parent = [](RoutineHandle awaited, Journal* journal) -> Routine {
        co_await awaited;
        journal->push_back("parent:" + std::to_string(Time::frameCount()));
    };
    parent(child, &journal).Start(host);
    RunFrames(5);
    EXPECT_THAT(journal, ElementsAre("child:start", "child:end:3", "parent:3"));
}

TEST_F(Routines, EveryWaiterOnARoutineResumesWhenItEnds) {
    auto* host = Host();
    RoutineHandle child = Child(&journal, 2).Start(host);
    auto waiter = [](std::string name, RoutineHandle awaited, Journal* journal) -> Routine {
        co_await awaited;
        journal->push_back(name + ":" + std::to_string(Time::frameCount()));
    };
    auto task = [](RoutineHandle awaited, Journal* journal) -> platform::Task<> {
        co_await awaited;
        journal->push_back("task:" + std::to_string(Time::frameCount()));
    };
    waiter("first", child, &journal).Start(host);
    // A task runs up to its first await when called, so it joins the waiters between first and
    // second. The expected journal shows that waiters resume in the order they began waiting.
    auto pending = task(child, &journal);
    waiter("second", child, &journal).Start(nullptr);
    RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("child:start", "child:end:2", "first:2", "task:2", "second:2"));
    EXPECT_TRUE(pending.isDone());
}

TEST_F(Routines, StoppingAParentStopsTheChildItAwaitsButNotAnIndependentOne) {
    auto* host = Host();
    RoutineHandle independent = Child(&journal, 5).Start(host);
    auto parent = [](RoutineHandle other, Journal* journal) -> Routine {
        co_await other;
        journal->push_back("parent:resumed");
    };
    auto nesting = [](Journal* journal) -> Routine {
        co_await Child(journal, 5);
        journal->push_back("nesting:resumed");
    };
    RoutineHandle waiting = parent(independent, &journal).Start(host);
    RoutineHandle nested = nesting(&journal).Start(host);
    RunFrames(1);
    // Ends the waiting parent but leaves the routine it waited for running, since that one was
    // started by itself.
    waiting.Stop();
    // Ends the nested child too, because it runs as part of its parent. Of the two children, just
    // the independent one notes its end, in frame 5.
    nested.Stop();
    RunFrames(6);
    EXPECT_THAT(journal, ElementsAre("child:start", "child:start", "child:end:5"));
    EXPECT_TRUE(independent.isDone());
}

TEST_F(Routines, StoppingFromInsideLetsTheStretchRunToItsNextWait) {
    // Covers a routine that ends itself while its own code is on the stack, when its frame cannot
    // be destroyed yet.
    struct SelfStopping : Behaviour {
        Routine Run(Journal* journal, bool byDeactivating) {
            journal->push_back("before");
            if (byDeactivating) {
                gameObject().SetActive(false);
            } else {
                StopAllRoutines();
            }
            journal->push_back("after stop");
            // The stop takes hold here. As this wait is reached inside Start, the handle is
            // already done when Start returns.
            co_await NextFrame{};
            journal->push_back("never");
        }
    };
    for (bool byDeactivating : {false, true}) {
        journal.clear();
        auto* host = SceneObject::Create("Self")->AddComponent<SelfStopping>();
        RoutineHandle handle = host->Run(&journal, byDeactivating).Start(host);
        EXPECT_TRUE(handle.isDone());
        RunFrames(2);
        EXPECT_THAT(journal, ElementsAre("before", "after stop")) << byDeactivating;
    }
}

TEST_F(Routines, ARoutineStopsWhenItsHostIsDestroyedOrDeactivatedButNotWhenDisabled) {
    struct Case {
        const char* name;
        std::function<void(Behaviour*)> act;
        bool keepsRunning;
    };
    // Each row acts on a fresh host. Disabling the component is the single case that leaves the
    // routine running.
    const Case cases[] = {
        {"Destroy", [](Behaviour* h) { platform::Destroy(&h->gameObject()); }, false},
        {"DestroyComponent", [](Behaviour* h) { platform::Destroy(h); }, false},
        {"DestroyImmediate", [](Behaviour* h) { platform::DestroyImmediate(&h->gameObject()); }, false},
        {"DeactivateObject", [](Behaviour* h) { h->gameObject().SetActive(false); }, false},
        {"DeactivateParent",
         [](Behaviour* h) {
             // The host itself is not switched off here; it becomes inactive through its parent,
             // and that must stop the routine as well.
             auto* parent = SceneObject::Create("Parent");
             h->transform().SetParent(&parent->transform());
             parent->SetActive(false);
         },
         false},
        {"StopAllRoutines", [](Behaviour* h) { h->StopAllRoutines(); }, false},
        {"Disable", [](Behaviour* h) { h->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        journal.clear();
        auto* host = Host(c.name);
        // 100 stretches are far more than the frames run, so the routine cannot end by itself and
        // blur the result.
        RoutineHandle handle = Counting(c.name, &journal, 100).Start(host);
        RunFrames(1);
        c.act(host);
        RunFrames(3);
        EXPECT_EQ(handle.isRunning(), c.keepsRunning) << c.name;
        // Frames 0 and 1 are noted before the act. A routine that keeps running adds frames 2, 3
        // and 4, which makes 5; a stopped one stays at 2, even when the act was a deferred
        // Destroy.
        EXPECT_EQ(journal.size(), c.keepsRunning ? 5u : 2u) << c.name;
    }
}

TEST_F(Routines, AnInactiveHostCannotStartARoutine) {
    auto* host = Host("Sleeping");
    host->gameObject().SetActive(false);
    // Start refuses the inactive host: not even the first stretch runs, the handle comes back
    // done, and the log names the host.
    RoutineHandle handle = Counting("r", &journal, 3).Start(host);
    EXPECT_TRUE(handle.isDone());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Logged("Sleeping"));
}

TEST_F(Routines, RoutinesStartedWhileResumingRunAtOnceAndThenOnceAFrame) {
    auto* host = Host();
    auto starter = [](Behaviour* host, Journal* journal) -> Routine {
        co_await NextFrame{};
        // Start runs the first stretch in place, so late:1 is noted before starter:1. The new
        // routine is not resumed a second time in frame 1.
        Counting("late", journal, 2).Start(host);
        journal->push_back("starter:" + std::to_string(Time::frameCount()));
    };
    starter(host, &journal).Start(host);
    RunFrames(4);
    EXPECT_THAT(journal, ElementsAre("late:1", "starter:1", "late:2", "late:end"));
}

TEST_F(Routines, ARoutineStoppedByAnotherInTheSamePhaseDoesNotResume) {
    auto* first = Host("First");
    auto* second = Host("Second");
    RoutineHandle victim;
    // Takes a pointer to the handle, because the victim is started and assigned after the killer
    // is already waiting.
    auto killer = [](RoutineHandle* target, Behaviour* secondHost) -> Routine {
        co_await NextFrame{};
        target->Stop();
        platform::DestroyImmediate(&secondHost->gameObject());
    };
    // Started first so that it resumes first in frame 1, while the other two are due in the same
    // pass. Their entries from frame 0 come from Start itself.
    killer(&victim, second).Start(first);
    victim = Counting("victim", &journal, 10).Start(first);
    Counting("onSecond", &journal, 10).Start(second);
    RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("victim:0", "onSecond:0"));
}

TEST_F(Routines, StoppingDestroysTheRoutineFrame) {
    // A local of this type tells when the coroutine frame is destroyed, as its destructor writes
    // to the journal.
    struct Guard {
        Journal* journal;
        ~Guard() { journal->push_back("released"); }
    };
    auto holding = [](Journal* journal) -> Routine {
        Guard guard{journal};
        for (;;) co_await NextFrame{};
    };
    RoutineHandle stopped = holding(&journal).Start(Host());
    // The frame is released inside Stop, with no further frame of the world needed.
    stopped.Stop();
    EXPECT_THAT(journal, ElementsAre("released"));
    holding(&journal).Start(nullptr);
    // A routine without a host has no object to end it, so the reset is what has to release its
    // frame.
    platform::World::Reset();
    EXPECT_THAT(journal, ElementsAre("released", "released"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    auto throwing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    RoutineHandle handle = throwing().Start(Host());
    // The throw happens in frame 1 and must not come out of RunFrames; the routine ends and the
    // message goes to the log.
    RunFrames(2);
    EXPECT_TRUE(handle.isDone());
    EXPECT_TRUE(Logged("routine broke"));
}

TEST_F(Routines, APredicateThatThrowsEndsTheRoutineAndIsLogged) {
    int resumedAt = -1;
    RoutineHandle handle =
        ResumeOnce(WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }}, &resumedAt)
            .Start(Host());
    RunFrames(2);
    EXPECT_TRUE(handle.isDone());
    // The predicate is called while the routine is suspended, so the code after the wait is not
    // reached and the int keeps its first value.
    EXPECT_EQ(resumedAt, -1);
    EXPECT_TRUE(Logged("bad predicate"));
}

TEST_F(Routines, AnUnhostedRoutineOutlivesObjects) {
    auto* host = Host();
    RoutineHandle handle = Counting("free", &journal, 2).Start(nullptr);
    // The routine was started with a null host, so destroying an object does not concern it.
    platform::DestroyImmediate(&host->gameObject());
    RunFrames(3);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(journal.back(), "free:end");
}

}  // namespace
}  // namespace platform_tests
