/*
 * Drives state machines through creation, start, state changes, events and shutdown. The states
 * write their callbacks into a journal held by the machine's owner, so a test can compare the
 * exact order of calls. Machines are created and destroyed through the manager module, which also
 * advances their time. The namespace has a name because error messages and full names contain it,
 * as in "fwtest.A".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "tests/framework/Raised.h"

namespace fwtest {

using framework::FsmState;
using framework::IFsm;

struct Owner {
    std::vector<std::string> journal;
};

using Fsm = IFsm<Owner>;

// A state that writes what happens to it into its owner's journal.
template <char Name>
class State : public FsmState<Owner> {
public:
    using FsmState::ChangeState;
    using FsmState::SubscribeEvent;
    using FsmState::UnsubscribeEvent;

    void OnInit(Fsm* fsm) override { Write(fsm, "init"); }
    void OnEnter(Fsm* fsm) override { Write(fsm, "enter"); }
    // The flag tells an ordinary change from the machine being destroyed, and the journal keeps
    // the two apart.
    void OnLeave(Fsm* fsm, bool isShutdown) override { Write(fsm, isShutdown ? "leave shutdown" : "leave"); }
    void OnDestroy(Fsm* fsm) override {
        FsmState::OnDestroy(fsm);
        Write(fsm, "destroy");
    }

private:
    // Reaches the journal through the machine, so the owner must outlive every machine that uses
    // these states.
    static void Write(Fsm* fsm, const std::string& what) {
        fsm->Owner()->journal.push_back(std::string(1, Name) + " " + what);
    }
};

// Real classes rather than aliases: machines tell states apart by type, and messages show the
// type's name, which for an alias would be that of the template.
class A : public State<'A'> {};
class B : public State<'B'> {};

class FsmTest : public testing::Test {
protected:
    void SetUp() override {
        // Also shut down before the test, so that it does not start with a manager left over from
        // an earlier one.
        framework::GameFrameEntry::Shutdown();
        manager = &framework::GameFrameEntry::GetModule<framework::FsmManager>();
    }
    // Runs before the members are destroyed, so owner and its journal still exist when the
    // remaining machines are torn down.
    void TearDown() override { framework::GameFrameEntry::Shutdown(); }

    framework::FsmManager* manager = nullptr;
    Owner owner;
    std::shared_ptr<A> a = std::make_shared<A>();
    std::shared_ptr<B> b = std::make_shared<B>();
};

TEST_F(FsmTest, StatesInitialiseAtCreationAndTimeRestartsOnEveryChange) {
    auto fsm = manager->CreateFsm<Owner>(&owner, {a, b});
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"A init", "B init"}));
    EXPECT_FALSE(fsm->IsRunning());

    fsm->Start<A>();
    // The first argument is scaled time, the second real time. The 9.0 values would show up at
    // once if the wrong one were added: 0.5 + 0.25 gives 0.75.
    manager->Update(0.5f, 9.0f);
    manager->Update(0.25f, 9.0f);
    EXPECT_EQ(manager->GetAllFsms()[0]->CurrentStateName(), "fwtest.A");
    EXPECT_EQ(fsm->CurrentState(), a.get());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.75f);  // scaled time only

    // The request goes through the state, which is handed the machine; the using declarations
    // above let the test call it.
    a->ChangeState<B>(fsm.get());
    EXPECT_EQ(fsm->CurrentState(), b.get());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    b->ChangeState<B>(fsm.get());  // the same state is left and entered again
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"A init", "B init", "A enter", "A leave", "B enter",
                                                       "B leave", "B enter"}));
}

TEST_F(FsmTest, ShutdownLeavesTheCurrentStateBeforeAnyIsDestroyed) {
    auto fsm = manager->CreateFsm<Owner>(&owner, {a, b});
    fsm->Start<B>();
    // Drops the init and enter entries, so that the comparison below sees the shutdown alone.
    owner.journal.clear();
    EXPECT_TRUE(manager->DestroyFsm<Owner>());
    // A was never entered, so it is destroyed without being left. Destruction follows the order in
    // which the states were given.
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"B leave shutdown", "A destroy", "B destroy"}));
    // The local pointer keeps the machine object alive after the manager has dropped it.
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_FALSE(manager->DestroyFsm<Owner>());
}

TEST_F(FsmTest, UnnamedAndNamedMachinesOfOneOwnerType) {
    auto unnamed = manager->CreateFsm<Owner>(&owner, {a});
    auto named = manager->CreateFsm<Owner>("x", &owner, {std::make_shared<A>()});
    EXPECT_EQ(unnamed->FullName(), "fwtest.Owner");
    EXPECT_EQ(named->FullName(), "fwtest.Owner.x");
    EXPECT_EQ(manager->GetFsm<Owner>("x"), named);
    EXPECT_TRUE(manager->HasFsm<Owner>());
    EXPECT_EQ(manager->GetFsm<Owner>("y"), nullptr);
    // Owner type and name together identify a machine, so a second unnamed one for the same type
    // is refused even with different states.
    EXPECT_EQ(Raised([&] { manager->CreateFsm<Owner>(&owner, {std::make_shared<B>()}); }),
              "Already exist FSM 'fwtest.Owner'.");
    EXPECT_TRUE(manager->DestroyFsm<Owner>(named));
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(FsmTest, InvalidMachinesAndStartsRaiseTheirMessages) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Holds A alone, so that the change to B in the table has no state to go to.
    auto started = manager->CreateFsm<Owner>("s", &owner, {a});
    started->Start<A>();
    // The calls run in the loop below, not here. Every machine has a name of its own, because a
    // repeated one would raise the duplicate message instead of the expected one.
    const std::vector<Case> cases = {
        {[&] { manager->CreateFsm<Owner>("1", nullptr, {a}); }, "FSM owner is invalid."},
        {[&] { manager->CreateFsm<Owner>("2", &owner, {}); }, "FSM states is invalid."},
        {[&] {
             // One null state spoils the whole list and gives the same message as an empty list.
             manager->CreateFsm<Owner>("3", &owner, {a, nullptr});
         },
         "FSM states is invalid."},
        {[&] {
             // Two separate objects of one class still clash, because a state is identified by its
             // type.
             manager->CreateFsm<Owner>("4", &owner, {a, std::make_shared<A>()});
         },
         "FSM 'fwtest.Owner.4' state 'fwtest.A' is already exist."},
        {[&] { started->Start<A>(); }, "FSM is running, can not start again."},
        {[&] { manager->CreateFsm<Owner>("5", &owner, {b})->Start<A>(); },
         "FSM 'fwtest.Owner.5' can not start state 'fwtest.A' which is not exist."},
        {[&] { a->ChangeState<B>(started.get()); },
         "FSM 'fwtest.Owner.s' can not change state to 'fwtest.B' which is not exist."},
        {[&] { a->ChangeState<B>(nullptr); }, "FSM is invalid."},
        {[&] { manager->CreateFsm<Owner>("6", &owner, {b})->FireEvent(std::any(), 1); },
         "Current state is invalid."},
        {[&] { manager->DestroyFsm<Owner>(std::shared_ptr<Fsm>()); }, "FSM is invalid."},
        {[&] { started->SetData<framework::Variable<int>>("", 1); }, "Data name is invalid."},
        {[&] { started->GetData(""); }, "Data name is invalid."},
        {[&] { a->SubscribeEvent(1, framework::FsmEventHandler<Owner>()); }, "Event handler is invalid."},
    };
    for (const auto& c : cases) EXPECT_EQ(Raised(c.call), c.message);
}

TEST_F(FsmTest, EventsReachOnlyTheCurrentStatesHandlers) {
    auto fsm = manager->CreateFsm<Owner>(&owner, {a, b});
    fsm->Start<A>();
    std::vector<std::string> heard;
    // Writes the sender followed by the data, or "-" when the event carries none. It is kept in a
    // variable because UnsubscribeEvent needs the same handler again.
    framework::FsmEventHandler<Owner> onA([&](Fsm*, const std::any& sender, const std::any& data) {
        heard.push_back(std::any_cast<std::string>(sender) +
                        (data.has_value() ? std::to_string(std::any_cast<int>(data)) : "-"));
    });
    a->SubscribeEvent(7, onA);
    a->SubscribeEvent(7, onA);
    // Must never be heard: B belongs to the machine but is not its current state.
    b->SubscribeEvent(7, framework::FsmEventHandler<Owner>(
                             [&](Fsm*, const std::any&, const std::any&) { heard.push_back("B"); }));

    // The sender is built as std::string because any_cast needs the exact type; a bare literal
    // would be stored as a pointer and the cast would throw.
    fsm->FireEvent(std::string("s"), 7, 3);
    fsm->FireEvent(std::string("t"), 7);
    fsm->FireEvent(std::string("u"), 8);  // no handlers: nothing
    // The handler was subscribed twice, so each event numbered 7 reaches it twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"s3", "s3", "t-", "t-"}));

    // Removes one of the two subscriptions, so the next event is heard once.
    a->UnsubscribeEvent(7, onA);
    heard.clear();
    fsm->FireEvent(std::string("v"), 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"v-"}));
}

TEST_F(FsmTest, DataValuesAreNamedVariables) {
    auto fsm = manager->CreateFsm<Owner>(&owner, {a});
    fsm->SetData<framework::Variable<int>>("level", 3);
    EXPECT_TRUE(fsm->HasData("level"));
    EXPECT_EQ(fsm->GetData<framework::Variable<int>>("level")->Value, 3);
    EXPECT_EQ(fsm->GetData("level")->ToString(), "3");
    // Asking for another type gives null rather than a conversion, the same answer as for a name
    // that was never set.
    EXPECT_EQ(fsm->GetData<framework::Variable<std::string>>("level"), nullptr);
    EXPECT_EQ(fsm->GetData("missing"), nullptr);
    EXPECT_TRUE(fsm->RemoveData("level"));
    EXPECT_FALSE(fsm->RemoveData("level"));
}

TEST_F(FsmTest, TheManagerStepsMachinesInCreationOrderAndSkipsDestroyedOnes) {
    auto first = manager->CreateFsm<Owner>("1", &owner, {a});
    auto second = manager->CreateFsm<Owner>("2", &owner, {b});
    first->Start<A>();
    second->Start<B>();
    manager->DestroyFsm<Owner>("1");
    manager->Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(second->CurrentStateTime(), 1.0f);
    // The destroyed machine can still be read through the local pointer; its time stays at zero
    // because the update passed it by.
    EXPECT_FLOAT_EQ(first->CurrentStateTime(), 0.0f);

    framework::GameFrameEntry::Initialize(*manager, nullptr);
    // Shutting the manager down directly destroys the machine that is still running.
    manager->Shutdown();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_FALSE(manager->IsInited);
}

}  // namespace fwtest
