#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"

namespace {

using framework::MsgArgs;
using framework::MsgDispatcher;

// A listener whose handler is a member, so that every Bind of it is the same handler.
struct Listener {
    std::string tag;
    std::vector<std::string>* calls;
    void OnMessage(const MsgArgs&) { calls->push_back(tag); }
    MsgDispatcher::EventHandler Handler() {
        return MsgDispatcher::EventHandler::Bind(this, &Listener::OnMessage);
    }
};

class MsgDispatcherTest : public testing::Test {
protected:
    void SetUp() override { MsgDispatcher::ClearEvent(); }
    void TearDown() override { MsgDispatcher::ClearEvent(); }

    std::vector<std::string> Send(const char* name) {
        calls.clear();
        MsgDispatcher::SendMessage(name);
        return calls;
    }

    std::vector<std::string> calls;
    Listener a{"A", &calls};
    Listener b{"B", &calls};
};

using Calls = std::vector<std::string>;

TEST_F(MsgDispatcherTest, RemovalTakesTheLastRegistrationOfTheHandler) {
    MsgDispatcher::AddEventListener("X", a.Handler());
    MsgDispatcher::AddEventListener("X", b.Handler());
    MsgDispatcher::AddEventListener("X", a.Handler());
    EXPECT_EQ(Send("X"), (Calls{"A", "B", "A"}));

    MsgDispatcher::RemoveEventListener("X", a.Handler());
    EXPECT_EQ(Send("X"), (Calls{"A", "B"}));
    MsgDispatcher::RemoveEventListener("X", a.Handler());
    MsgDispatcher::RemoveEventListener("X", a.Handler());  // no longer there: nothing
    EXPECT_EQ(Send("X"), (Calls{"B"}));
    EXPECT_TRUE(MsgDispatcher::HasEventListener("X"));

    MsgDispatcher::RemoveEventListener("X", b.Handler());
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
    EXPECT_TRUE(Send("X").empty());
}

TEST_F(MsgDispatcherTest, NamesAreExactAndCaseSensitive) {
    MsgDispatcher::AddEventListener("Exit", a.Handler());
    EXPECT_TRUE(Send("exit").empty());
    EXPECT_FALSE(MsgDispatcher::HasEventListener("exit"));
    MsgDispatcher::RemoveEventListener("exit", a.Handler());
    EXPECT_EQ(Send("Exit"), (Calls{"A"}));
}

TEST_F(MsgDispatcherTest, ASendUsesTheHandlersRegisteredWhenItBegan) {
    std::vector<std::string> order;
    MsgDispatcher::EventHandler late([&](const MsgArgs&) { order.push_back("late"); });
    MsgDispatcher::EventHandler self;
    self = MsgDispatcher::EventHandler([&](const MsgArgs&) {
        order.push_back("self");
        MsgDispatcher::RemoveEventListener("X", self);
        MsgDispatcher::AddEventListener("X", late);
    });
    MsgDispatcher::AddEventListener("X", self);
    MsgDispatcher::AddEventListener(
        "X", MsgDispatcher::EventHandler([&](const MsgArgs&) { order.push_back("other"); }));

    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(order, (Calls{"self", "other"}));
    order.clear();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(order, (Calls{"other", "late"}));
}

TEST_F(MsgDispatcherTest, ClearEventDuringASendLetsItFinishAndDropsEverything) {
    std::vector<std::string> order;
    MsgDispatcher::AddEventListener("X", MsgDispatcher::EventHandler([&](const MsgArgs&) {
                                        order.push_back("clear");
                                        MsgDispatcher::ClearEvent();
                                    }));
    MsgDispatcher::AddEventListener(
        "X", MsgDispatcher::EventHandler([&](const MsgArgs&) { order.push_back("after"); }));
    MsgDispatcher::AddEventListener("Y", a.Handler());

    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(order, (Calls{"clear", "after"}));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("Y"));
    order.clear();
    MsgDispatcher::SendMessage("X");
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Send("Y").empty());
}

TEST_F(MsgDispatcherTest, ServiceListenersOutliveAClearedDispatcherUntilRemoved) {
    std::vector<std::string> order;
    const MsgDispatcher::EventHandler service([&](const MsgArgs&) { order.push_back("service"); });
    MsgDispatcher::AddServiceListener("X", service);
    MsgDispatcher::AddEventListener(
        "X", MsgDispatcher::EventHandler([&](const MsgArgs&) { order.push_back("game"); }));
    MsgDispatcher::SendMessage("X");
    MsgDispatcher::ClearEvent();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(order, (Calls{"service", "game", "service"}));

    MsgDispatcher::RemoveServiceListener("X", service);
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
    MsgDispatcher::ClearEvent();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(MsgDispatcherTest, AbsentAndEmptyArraysAreDifferentAndTheCallersArrayIsPassedItself) {
    std::vector<const MsgArgs*> seen;
    std::vector<bool> present;
    MsgDispatcher::AddEventListener(framework::GlobalEventType::GameFocus,
                                    MsgDispatcher::EventHandler([&](const MsgArgs& args) {
                                        seen.push_back(&args);
                                        present.push_back(args.has_value());
                                    }));
    MsgDispatcher::SendMessage(framework::GlobalEventType::GameFocus);
    const MsgArgs empty = std::vector<std::any>{};
    MsgDispatcher::SendMessage(framework::GlobalEventType::GameFocus, empty);
    EXPECT_EQ(present, (std::vector<bool>{false, true}));
    EXPECT_EQ(seen[1], &empty);
}

TEST_F(MsgDispatcherTest, SendMessageGetKeyAppendsTheName) {
    struct Case {
        MsgArgs args;
        std::vector<std::string> expected;  // each value's text
    };
    const std::vector<Case> cases = {
        {MsgDispatcher::Args(1, 2), {"1", "2", "X"}},
        {std::vector<std::any>{}, {"X"}},
        {std::nullopt, {"X"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> delivered;
        MsgDispatcher::EventHandler handler([&](const MsgArgs& args) {
            for (const auto& v : args.value()) {
                if (v.type() == typeid(int))
                    delivered.push_back(std::to_string(std::any_cast<int>(v)));
                else
                    delivered.push_back(std::any_cast<std::string>(v));
            }
        });
        MsgDispatcher::AddEventListener("X", handler);
        MsgDispatcher::SendMessageGetKey("X", c.args);
        MsgDispatcher::RemoveEventListener("X", handler);
        EXPECT_EQ(delivered, c.expected);
    }
}

TEST_F(MsgDispatcherTest, AnExceptionEndsTheSendAndReachesTheSender) {
    MsgDispatcher::AddEventListener(
        "X", MsgDispatcher::EventHandler([](const MsgArgs&) { throw std::logic_error("x"); }));
    MsgDispatcher::AddEventListener("X", a.Handler());
    EXPECT_THROW(MsgDispatcher::SendMessage("X"), std::logic_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
