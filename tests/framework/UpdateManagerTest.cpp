/*
 * Checks how UpdateManager calls registered handlers once a frame, in which order, and when
 * additions and removals take effect; a last test covers the id search of NextFreeId. Handlers
 * append a tag to one shared list, so a test reads both who ran and in what order. Changes are
 * queued and applied around a frame, which is why tests run one before they look at the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "framework/NextFreeId.h"
#include "framework/UpdateManager.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::UpdateManager;
using Handle = UpdateManager::UpdateHandle;
using Calls = std::vector<std::string>;

// A handler that leaves a trace. handle() builds a new handle on each call, and removal still
// finds the registration, because handles bound to the same object and method compare equal. The
// object must stay in place while registered, since the handle refers to it.
struct Counter {
    std::string tag;
    Calls* calls;
    void Tick() { calls->push_back(tag); }
    Handle handle() { return Handle::Bind(this, &Counter::Tick); }
};

class UpdateManagerTest : public testing_support::HeadlessWorld {
protected:
    // Clears the list first, so the answer holds the calls of this one frame only.
    Calls Frame(double dt = 1.0 / 60.0) {
        calls.clear();
        RunFrames(1, dt);
        return calls;
    }

    Calls calls;
    Counter f{"F", &calls};
    Counter h{"H", &calls};
};

TEST_F(UpdateManagerTest, LivesOnItsOwnObjectAcrossSceneLoads) {
    UpdateManager& manager = UpdateManager::Instance();
    EXPECT_EQ(&UpdateManager::Instance(), &manager);
    EXPECT_EQ(manager.gameObject().name(), "UpdateManager");
    EXPECT_EQ(manager.gameObject().scene(), &platform::World::Get().persistentScene());
}

TEST_F(UpdateManagerTest, ANewManagerIsMadeAfterTheOldOneWasDestroyed) {
    UpdateManager::AddHandle(h.handle());
    // Destruction takes effect with the frame that follows, so the frame has to run before
    // Instance() is asked for a new manager. The new one starts empty and numbers from 1 again.
    platform::Destroy(&UpdateManager::Instance().gameObject());
    RunFrames(1);
    EXPECT_TRUE(UpdateManager::Instance().IndexDict().empty());
    EXPECT_EQ(UpdateManager::AddHandle(h.handle()), 1);
    RunFrames(1);
    EXPECT_EQ(Frame(), (Calls{"H"}));
}

// Normal, forced and fixed handles draw from one counter, so an id is unique across the kinds.
TEST_F(UpdateManagerTest, IdsCountUpFromOneAcrossAllKinds) {
    EXPECT_EQ(UpdateManager::AddHandle(h.handle()), 1);
    EXPECT_EQ(UpdateManager::AddForceHandle(f.handle()), 2);
    EXPECT_EQ(UpdateManager::AddFixedHandle(h.handle()), 3);
}

TEST_F(UpdateManagerTest, ForcedHandlesRunFirstWhateverTheOrderOfRegistration) {
    UpdateManager::AddHandle(h.handle());
    UpdateManager::AddForceHandle(f.handle());
    RunFrames(1);  // the manager's first frame starts it
    EXPECT_EQ(Frame(), (Calls{"F", "H"}));
}

TEST_F(UpdateManagerTest, AHandlerThatRemovesItselfRunsToTheEndOfTheFrame) {
    // Declared outside the handler, which refers to it, so that the handler can name its own
    // registration.
    Handle self;
    int selfId = 0;
    struct Case {
        bool byId;
    };
    for (Case c : {Case{false}, Case{true}}) {
        calls.clear();
        // The case is copied because it ends with its round; the rest is captured by reference, as
        // selfId gets its value only after the handler exists.
        self = Handle([&, c] {
            calls.push_back("self");
            if (c.byId)
                UpdateManager::RemoveHandleById(selfId);
            else
                UpdateManager::RemoveHandle(self);
        });
        selfId = UpdateManager::AddHandle(self);
        UpdateManager::AddHandle(h.handle());
        RunFrames(1);
        // The handler after the removed one still runs: the removal does not disturb the pass in
        // progress.
        EXPECT_EQ(calls, (Calls{"self", "H"}));
        EXPECT_EQ(Frame(), (Calls{"H"}));
        UpdateManager::RemoveHandle(h.handle());
        RunFrames(1);
        EXPECT_TRUE(UpdateManager::Instance().IndexDict().empty());
    }
}

TEST_F(UpdateManagerTest, AHandleAddedByAHandlerFirstRunsInTheNextFrame) {
    bool added = false;
    UpdateManager::AddHandle(Handle([&] {
        calls.push_back("adder");
        // The flag keeps the adder from registering H again in each frame.
        if (!added) UpdateManager::AddHandle(h.handle());
        added = true;
    }));
    RunFrames(1);
    EXPECT_EQ(calls, (Calls{"adder"}));
    EXPECT_EQ(Frame(), (Calls{"adder", "H"}));
}

TEST_F(UpdateManagerTest, RemovingTheSameHandleTwiceInAFrameRemovesOneRegistration) {
    UpdateManager::AddHandle(h.handle());
    UpdateManager::AddHandle(h.handle());
    RunFrames(1);
    EXPECT_EQ(Frame(), (Calls{"H", "H"}));
    UpdateManager::RemoveHandle(h.handle());
    // Both removals find the same first registration before either is applied, so the second has
    // no further effect and one of the two stays.
    UpdateManager::RemoveHandle(h.handle());
    EXPECT_EQ(Frame(), (Calls{"H"}));
    EXPECT_EQ(UpdateManager::Instance().IndexDict().size(), 1u);
}

TEST_F(UpdateManagerTest, FixedHandlesRunEveryFixedStepAndAPauseHoldsEverything) {
    UpdateManager::AddFixedHandle(f.handle());
    UpdateManager::AddHandle(h.handle());
    RunFrames(1);
    // A frame of 0.04 s holds two fixed steps of 0.02 s, and those run before the normal handler.
    EXPECT_EQ(Frame(0.04), (Calls{"F", "F", "H"}));

    UpdateManager::Instance().isPause = true;
    UpdateManager::RemoveHandle(h.handle());
    EXPECT_TRUE(Frame(0.04).empty());
    UpdateManager::Instance().isPause = false;
    EXPECT_EQ(Frame(0.02), (Calls{"F"}));  // the removal waited for the pause to end
}

TEST_F(UpdateManagerTest, ALabelPerIdAndADuplicateIsRefused) {
    const int id = UpdateManager::AddHandle(h.handle());
    UpdateManager::AddUpdateData(id, "tick", "H");
    // The first label stays; the second is logged and dropped.
    UpdateManager::AddUpdateData(id, "again", "H");
    EXPECT_TRUE(Logged("重复添加：" + std::to_string(id)));
    EXPECT_EQ(UpdateManager::Instance().updateDataDict().at(id).actionName, "tick");
    // Removing the handle takes its label along, so no separate cleanup is needed.
    UpdateManager::RemoveHandleById(id);
    RunFrames(1);
    EXPECT_TRUE(UpdateManager::Instance().updateDataDict().empty());
}

TEST_F(UpdateManagerTest, HostsRoutines) {
    int steps = 0;
    // The counter is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures live in the lambda object.
    auto routine = [](int& count) -> platform::Routine {
        for (;;) {
            ++count;
            co_await platform::NextFrame{};
        }
    };
    platform::StartRoutine(&UpdateManager::Instance(), routine(steps));
    RunFrames(3);
    // The routine runs to its first wait as soon as it is started, then once in each of the three
    // frames: 1 + 3.
    EXPECT_EQ(steps, 4);
}

}  // namespace

namespace {

TEST(NextFreeId, SkipsTakenIdsAndWrapsToOneAfterTheLargestInt) {
    struct Case {
        int last;
        std::set<int> taken;
        int expected;
    };
    // The search starts after last: from 3, with 4 and 5 taken, it gives 6. After INT_MAX it goes
    // on at 1, never at 0 or a negative number, and must not add 1 to INT_MAX, since signed
    // overflow is undefined.
    const std::vector<Case> cases = {
        {0, {}, 1},           {3, {4, 5}, 6}, {INT_MAX - 1, {}, INT_MAX}, {INT_MAX - 1, {INT_MAX}, 1},
        {INT_MAX, {1, 2}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framework::NextFreeId(c.last, [&](int id) { return c.taken.contains(id); }), c.expected)
            << c.last;
    }
}

}  // namespace
