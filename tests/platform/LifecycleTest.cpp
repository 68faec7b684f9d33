/*
 * Records the hooks of behaviours as objects are added, activated, enabled, destroyed and reset,
 * and checks their exact order. Recorder components write label and hook name, such as "a.Awake",
 * into the fixture's journal. Adding to an active object or activating one wakes a behaviour
 * inside the call itself, while Start, the updates and the removal after Destroy wait for a frame,
 * which RunFrames supplies. A Ref tells whether an object still exists, which a raw pointer can't
 * do once the object has been removed.
 */
#include <algorithm>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/platform/Recorder.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::Destroy;
using platform::DestroyImmediate;
using platform::Ref;
using platform::SceneObject;
using platform::World;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public testing_support::HeadlessWorld {
protected:
    Recorder* Add(SceneObject* object, const std::string& label) {
        return object->AddComponent<Recorder>(journal, label);
    }
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        auto* child = SceneObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }
    // Googletest builds a new fixture for each test, so this starts empty. Only and Except filter
    // it by a piece of text before it is compared.
    Journal journal;
};

TEST_F(Lifecycle, AddComponentAwakensAndEnablesBeforeReturningAndStartPrecedesTheFirstUpdate) {
    auto* object = SceneObject::Create("A");
    Add(object, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    // Start comes just before the first Update, and FixedUpdate leads the second frame, ahead of
    // Update.
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                     "a.FixedUpdate", "a.Update", "a.LateUpdate"))
        << "the first fixed step falls in the second frame at 60 Hz";
}

TEST_F(Lifecycle, InactiveObjectsAwakeWhenFirstActivatedInsideSetActive) {
    auto* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    auto* child = Child(parent, "Child");
    Add(child, "c");
    RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));

    // Going off and on again repeats OnEnable but not Awake. It happens before the behaviour's
    // first active frame and still leads to a single Start.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(Only(journal, "Start"), ElementsAre("c.Start"));
}

TEST_F(Lifecycle, InactiveBehavioursGetNoFrameCallsAndStartRunsOnlyOnce) {
    auto* object = SceneObject::Create("A");
    Add(object, "a");
    RunFrames(1);
    object->SetActive(false);
    journal.clear();
    RunFrames(3);
    EXPECT_THAT(journal, IsEmpty());

    object->SetActive(true);
    RunFrames(1);
    // FixedUpdate is left out because whether a step falls in a frame depends on the time passed
    // so far. Start is missing because it ran in the first frame.
    EXPECT_THAT(Except(journal, "FixedUpdate"), ElementsAre("a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ADisabledBehaviourAwakesButEnablesAndStartsOnlyWhenEnabled) {
    auto* object = SceneObject::Create("A");
    // Adding to an active object would enable the behaviour before AddComponent returned, so the
    // object stays off until the behaviour is disabled.
    object->SetActive(false);
    auto* a = Add(object, "a");
    a->SetEnabled(false);
    object->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    EXPECT_FALSE(a->isActiveAndEnabled());

    a->SetEnabled(true);
    EXPECT_TRUE(a->isActiveAndEnabled());
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectPreventsOnEnable) {
    auto* object = SceneObject::Create("A");
    object->SetActive(false);
    auto* a = Add(object, "a");
    auto* b = Add(object, "b");
    // Runs inside a's Awake, in the middle of SetActive(true): neither a's OnEnable nor b's Awake
    // may follow.
    a->OnNext("Awake", [object] { object->SetActive(false); });
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(b->IsAwake());
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
}

TEST_F(Lifecycle, ComponentsAddedToAnObjectBeingDestroyedNeverWake) {
    auto* object = SceneObject::Create("A");
    Destroy(object);
    // A marked object still takes new components, but even toggling one must not wake it.
    auto* late = Add(object, "late");
    late->SetEnabled(false);
    late->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Lifecycle, DestroyMarksAtOnceAndRemovesAtTheEndOfTheFrameChildrenFirst) {
    auto* parent = SceneObject::Create("Parent");
    auto* child = Child(parent, "Child");
    Add(parent, "p");
    Add(child, "c");
    Ref<SceneObject> parentRef = parent;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    RunFrames(1);
    journal.clear();

    // Destroy works in two steps: lookups by name, child path and component type stop finding the
    // marked objects at once, while the objects and their Refs last until the frame ends. The raw
    // parent pointer may thus still be used in the checks below, but not after RunFrames.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "a Ref answers until the frame ends";
    EXPECT_TRUE(childRecorder);
    EXPECT_EQ(SceneObject::Find("Parent"), nullptr);
    EXPECT_EQ(parent->transform().Find("Child"), nullptr);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);

    RunFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"))
        << "marked behaviours get no more frame calls";
    EXPECT_EQ(World::Get().activeScene().objectCount(), 0u);
}

TEST_F(Lifecycle, ABehaviourDestroyedDuringTheFrameGetsNoMoreCallsInIt) {
    auto* first = Add(SceneObject::Create("First"), "first");
    auto* doomed = SceneObject::Create("Doomed");
    Add(doomed, "doomed");
    RunFrames(1);
    journal.clear();
    // Doomed would have had its Update after this one in the same frame; being marked cancels it.
    // Its removal then waits until LateUpdate is done.
    first->OnNext("Update", [doomed] { Destroy(doomed); });
    RunFrames(2);
    EXPECT_THAT(Except(journal, "FixedUpdate"),
                ElementsAre("first.Update", "first.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy",
                            "first.Update", "first.LateUpdate"));
}

TEST_F(Lifecycle, DestroyImmediateRemovesNow) {
    auto* object = SceneObject::Create("A");
    Add(object, "a");
    Ref<SceneObject> ref = object;
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    EXPECT_THROW(ref->name(), platform::MissingReferenceError);
    RunFrames(1);
}

TEST_F(Lifecycle, DestroyAfterDelayFollowsScaledTime) {
    auto* object = SceneObject::Create("A");
    Ref<SceneObject> ref = object;
    // Scaled time counts: after 0.4 s, a second at scale 0 adds nothing, and 0.2 s more make 0.6
    // s, past the delay of 0.5 s.
    Destroy(object, 0.5f);
    RunSeconds(0.4);
    EXPECT_TRUE(ref);
    EXPECT_NE(SceneObject::Find("A"), nullptr) << "a delayed destroy does not mark the object yet";

    platform::Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(ref);

    platform::Time::SetTimeScale(1.0f);
    RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    auto* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    Ref<Recorder> ref = a;
    RunFrames(1);
    journal.clear();
    Destroy(a);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(object->components().size(), 1u) << "only the transform is left";
    EXPECT_NE(SceneObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, DestroyingTheTransformIsRefused) {
    auto* object = SceneObject::Create("A");
    // The deferred and the immediate form are both refused with a log line, and the object is
    // still found a frame later.
    Destroy(&object->transform());
    DestroyImmediate(&object->transform());
    RunFrames(1);
    EXPECT_NE(SceneObject::Find("A"), nullptr);
    EXPECT_TRUE(Logged("Destroying the transform"));
}

// OnDestroy code that destroys, creates and reaches for other objects while its own object goes.
struct ReentrantCase {
    const char* name;
    // Called from the child's OnDestroy, while the parent's removal is under way. It is a plain
    // function pointer, so the lambdas given for it can't capture.
    void (*act)(SceneObject* parent, SceneObject* child, SceneObject* sibling);
    // Names of the objects alive afterwards, compared in any order.
    std::vector<const char*> survivors;
    friend void PrintTo(const ReentrantCase& c, std::ostream* os) { *os << c.name; }
};

class ReentrantDestroy : public Lifecycle, public ::testing::WithParamInterface<ReentrantCase> {};

TEST_P(ReentrantDestroy, LeavesAConsistentWorld) {
    auto* parent = SceneObject::Create("Parent");
    auto* child = Child(parent, "Child");
    auto* second = Child(parent, "Second");
    auto* sibling = SceneObject::Create("Sibling");
    Add(parent, "p");
    Add(second, "s");
    auto* c = Add(child, "c");
    c->OnNext("OnDestroy", [&] { GetParam().act(parent, child, sibling); });
    Ref<SceneObject> refs[] = {parent, child, second, sibling};

    Destroy(parent);
    // The second frame leaves time for a Destroy called during the removal to be carried out as
    // well.
    RunFrames(2);

    std::vector<std::string> alive;
    for (auto* o : SceneObject::AllObjects()) alive.push_back(o->name());
    EXPECT_THAT(alive, ::testing::UnorderedElementsAreArray(GetParam().survivors));
    // refs[3], the sibling, isn't checked here because its fate differs by case; the survivors
    // cover it.
    EXPECT_FALSE(refs[0]);
    EXPECT_FALSE(refs[1]);
    EXPECT_FALSE(refs[2]);
    // Exactly one each: a nested destroy of something already going must neither repeat a hook nor
    // skip it.
    for (const char* hook : {"p.OnDestroy", "c.OnDestroy", "s.OnDestroy"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), hook), 1) << hook;
}

// The closing function names each test after its case. Googletest accepts letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReentrantDestroy,
    ::testing::Values(
        ReentrantCase{"DestroyImmediateOfItsParent",
                      [](SceneObject* parent, SceneObject*, SceneObject*) { DestroyImmediate(parent); },
                      {"Sibling"}},
        ReentrantCase{"DestroyImmediateOfItself",
                      [](SceneObject*, SceneObject* child, SceneObject*) { DestroyImmediate(child); },
                      {"Sibling"}},
        ReentrantCase{"DestroyImmediateOfAnotherObject",
                      [](SceneObject*, SceneObject*, SceneObject* sibling) { DestroyImmediate(sibling); },
                      {}},
        ReentrantCase{"DestroyOfAnotherObject",
                      [](SceneObject*, SceneObject*, SceneObject* sibling) { Destroy(sibling); },
                      {}},
        ReentrantCase{"CreatingAnObject",
                      [](SceneObject*, SceneObject*, SceneObject*) { SceneObject::Create("Made"); },
                      {"Sibling", "Made"}},
        ReentrantCase{"CreatingAChildOfTheParent",
                      [](SceneObject* parent, SceneObject*, SceneObject*) {
                          // Late joins a parent that is already going and must go with it, so
                          // Sibling is the one survivor.
                          SceneObject::Create("Late")->transform().SetParent(&parent->transform());
                      },
                      {"Sibling"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, OnDestroyDestroyingTheNextChildImmediatelyIsSafe) {
    auto* parent = SceneObject::Create("Parent");
    auto* first = Child(parent, "First");
    auto* second = Child(parent, "Second");
    Add(second, "s");
    // Second vanishes while its parent's children are being removed, so that removal must cope
    // with a child that has already gone. Second's OnDestroy still comes once, after First's.
    Add(first, "f")->OnNext("OnDestroy", [second] { DestroyImmediate(second); });
    DestroyImmediate(parent);
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("f.OnDestroy", "s.OnDestroy"));
    EXPECT_TRUE(SceneObject::AllObjects().empty());
}

TEST_F(Lifecycle, HooksThatThrowAreLoggedAndTheFrameGoesOn) {
    struct Thrower : platform::Behaviour {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    SceneObject::Create("Bad")->AddComponent<Thrower>();
    Add(SceneObject::Create("Good"), "g");
    RunFrames(2);
    EXPECT_TRUE(Logged("broken update"));
    // The leading dot keeps FixedUpdate and LateUpdate out. Good gets its Update in both frames
    // although Bad throws in them.
    EXPECT_THAT(Only(journal, ".Update"), ElementsAre("g.Update", "g.Update"));
}

TEST_F(Lifecycle, FocusPauseAndQuitReachLiveBehaviours) {
    Add(SceneObject::Create("A"), "a");
    auto* off = SceneObject::Create("Off");
    Add(off, "off");
    RunFrames(1);
    off->SetActive(false);
    journal.clear();

    World::Get().SetPaused(true);
    World::Get().SetFocus(false);
    EXPECT_THAT(journal, IsEmpty()) << "delivered in the next frame";
    RunFrames(1);
    // Focus is set before pause this time, yet Pause is still delivered first, and both come ahead
    // of Update.
    World::Get().SetFocus(true);
    World::Get().SetPaused(false);
    RunFrames(1);
    // Quit reaches behaviours inside the call, as no frame follows. The second call must not
    // deliver it again.
    World::Get().Quit();
    World::Get().Quit();
    EXPECT_TRUE(World::Get().quitRequested());
    EXPECT_THAT(Except(Only(journal, "a."), "FixedUpdate"),
                ElementsAre("a.Pause(true)", "a.Focus(false)", "a.Update", "a.LateUpdate", "a.Pause(false)",
                            "a.Focus(true)", "a.Update", "a.LateUpdate", "a.Quit"));
    EXPECT_THAT(Only(journal, "off."), IsEmpty());
}

TEST_F(Lifecycle, FrameOrder) {
    auto* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    World& world = World::Get();
    for (auto phase : {platform::FramePhase::Input, platform::FramePhase::PhysicsStep,
                       platform::FramePhase::AfterPhysicsStep, platform::FramePhase::AfterRoutines,
                       platform::FramePhase::Render, platform::FramePhase::Gui}) {
        // Indexed by the phase's number, so the order must match the values of FramePhase.
        static const char* names[] = {"Input",         "PhysicsStep", "AfterPhysicsStep",
                                      "AfterRoutines", "Render",      "Gui"};
        world.AddPhaseHook(phase, [this, phase] { journal.push_back(names[static_cast<int>(phase)]); });
    }
    // These routines record where in the frame they resume. The journal comes in as a parameter
    // because a coroutine copies its parameters into its own frame, and the pointer stays good
    // while the fixture lives.
    struct Probe {
        static platform::Routine Frames(Journal* journal) {
            for (;;) {
                co_await platform::NextFrame{};
                journal->push_back("routine.NextFrame");
            }
        }
        static platform::Routine Ends(Journal* journal) {
            for (;;) {
                co_await platform::EndOfFrame{};
                journal->push_back("routine.EndOfFrame");
            }
        }
        static platform::Routine Fixed(Journal* journal) {
            for (;;) {
                co_await platform::FixedUpdate{};
                journal->push_back("routine.FixedUpdate");
            }
        }
    };
    auto* probe = SceneObject::Create("Probe")->AddComponent<platform::Behaviour>();
    Probe::Frames(&journal).Start(probe);
    Probe::Ends(&journal).Start(probe);
    Probe::Fixed(&journal).Start(probe);
    RunFrames(1, 0.02);  // the first frame starts the behaviour
    journal.clear();
    // Destroyed this late, the object also shows that removal comes after Render, Gui and the
    // EndOfFrame routines.
    a->OnNext("LateUpdate", [object] { Destroy(object); });
    RunFrames(1, 0.02);
    EXPECT_THAT(journal, ElementsAre("Input", "a.FixedUpdate", "PhysicsStep", "AfterPhysicsStep",
                                     "routine.FixedUpdate", "a.Update", "routine.NextFrame", "AfterRoutines",
                                     "a.LateUpdate", "Render", "Gui", "routine.EndOfFrame", "a.OnDisable",
                                     "a.OnDestroy"));
}

TEST_F(Lifecycle, RemovedPhaseHooksStopRunningEvenFromInsideAHook) {
    World& world = World::Get();
    int second = 0;
    int removed = 0;
    int id = 0;
    // Captures id by reference: it is still 0 here and gets its value on the next line, before a
    // frame runs. The hook then removes its successor in the middle of the phase, so that one
    // doesn't run even once, while the hook after it runs in all three frames.
    world.AddPhaseHook(platform::FramePhase::Render, [&] { world.RemovePhaseHook(id); });
    id = world.AddPhaseHook(platform::FramePhase::Render, [&] { ++removed; });
    world.AddPhaseHook(platform::FramePhase::Render, [&] { ++second; });
    RunFrames(3);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(second, 3);
}

TEST_F(Lifecycle, ResetDestroysEverythingAndMadeObjectsDoNotLeakIntoTheNextWorld) {
    auto* object = SceneObject::Create("A");
    // An object made while the world is being torn down must go too: afterwards no object is left
    // and the frame count is back at 0.
    Add(object, "a")->OnNext("OnDestroy", [] {
        SceneObject::Create("MadeDuringReset");
        Destroy(SceneObject::Find("B"));
    });
    SceneObject::Create("B");
    Ref<SceneObject> ref = object;
    World::Reset();
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    EXPECT_TRUE(SceneObject::AllObjects().empty());
    EXPECT_EQ(platform::Time::frameCount(), 0);
}

TEST_F(Lifecycle, RefsCompareAndConvert) {
    auto* object = SceneObject::Create("A");
    auto* a = Add(object, "a");
    Ref<Recorder> recorder = a;
    Ref<platform::Behaviour> behaviour = recorder;
    Ref<platform::Component> component = behaviour;
    // Widening to a base type is implicit, while going back needs As, which gives an empty Ref
    // once the target is gone, as checked below.
    EXPECT_EQ(component.As<Recorder>(), recorder);
    EXPECT_EQ(behaviour.get(), a);
    EXPECT_FALSE(Ref<Recorder>());
    EXPECT_EQ(Ref<Recorder>(), nullptr);
    DestroyImmediate(object);
    EXPECT_EQ(recorder, Ref<Recorder>()) << "a destroyed object equals null";
    EXPECT_FALSE(component.As<Recorder>());
    EXPECT_THROW(*behaviour, platform::MissingReferenceError);
}

}  // namespace
}  // namespace platform_tests
