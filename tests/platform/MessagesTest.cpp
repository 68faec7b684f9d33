/*
 * Checks messages sent by object name and method name with a text. Sending only queues the
 * message, from whichever thread, and the next frame delivers it on the main thread to the
 * handlers that the object's components registered. Most tests therefore build receivers, send,
 * run one frame and then look at what was received. The rest of the cases cover targets that
 * cannot receive, handlers that destroy, throw or activate objects during delivery, and a reset
 * that empties the queue.
 */
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::SceneObject;
using platform::SendMessage;
using ::testing::ElementsAre;

class Messages : public testing_support::HeadlessWorld {
protected:
    // Receivers write here through a reference, so the order of entries is the order of delivery
    // across components.
    std::vector<std::string> received;
};

// Registers handlers the way the native bridge's receivers do.
struct Receiver : platform::Behaviour {
    Receiver(std::vector<std::string>& out, std::string label) : out(out), label(std::move(label)) {}
    void Awake() override {
        // The handler captures this component, so it must not be called once the component is
        // destroyed.
        RegisterMessageHandler("OnVideo",
                               [this](const std::string& text) { out.push_back(label + ":" + text); });
    }
    std::vector<std::string>& out;
    std::string label;
};

TEST_F(Messages, AreQueuedAndReachEveryReceiverOfTheObjectOnTheNextFrame) {
    auto* manager = SceneObject::Create("SdkManager");
    manager->AddComponent<Receiver>(received, "first");
    manager->AddComponent<Receiver>(received, "second");
    // Has a handler for the same method, but on another object, so it must stay silent.
    SceneObject::Create("Bystander")->AddComponent<Receiver>(received, "bystander");

    SendMessage("SdkManager", "OnVideo", R"({"ok":true})");
    EXPECT_TRUE(received.empty()) << "queued, never delivered inside the call";
    RunFrames(1);
    EXPECT_THAT(received, ElementsAre(R"(first:{"ok":true})", R"(second:{"ok":true})"));
}

TEST_F(Messages, FromAnotherThreadArriveOnTheMainThreadInOrder) {
    auto* manager = SceneObject::Create("SdkManager");
    std::vector<std::thread::id> threads;
    // Registering the method again on one component replaces the handler from Awake, which is why
    // the texts arrive without the "r:" label.
    manager->AddComponent<Receiver>(received, "r")
        ->RegisterMessageHandler("OnVideo", [&](const std::string& text) {
            received.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    // Joining at once ensures that all three messages are queued before the frame runs.
    std::thread([] {
        for (int i = 0; i < 3; ++i) SendMessage("SdkManager", "OnVideo", std::to_string(i));
    }).join();
    RunFrames(1);
    EXPECT_THAT(received, ElementsAre("0", "1", "2"));
    EXPECT_THAT(threads, ::testing::Each(std::this_thread::get_id()));
}

TEST_F(Messages, UnknownObjectsAndMethodsAreLoggedNotFatal) {
    SceneObject::Create("SdkManager")->AddComponent<Receiver>(received, "r");
    auto* sleeping = SceneObject::Create("Sleeping");
    sleeping->AddComponent<Receiver>(received, "sleeping");
    // An inactive object gets no message; it is logged like a missing one.
    sleeping->SetActive(false);
    SendMessage("Nobody", "OnVideo", "x");
    SendMessage("SdkManager", "OnNothing", "y");
    SendMessage("Sleeping", "OnVideo", "z");
    // Sent last to show that the three failures before it do not stop the rest of the queue.
    SendMessage("SdkManager", "OnVideo", "after");
    RunFrames(1);
    EXPECT_THAT(received, ElementsAre("r:after"));
    EXPECT_TRUE(Logged("Nobody"));
    EXPECT_TRUE(Logged("OnNothing"));
    EXPECT_TRUE(Logged("Sleeping"));
}

TEST_F(Messages, AHandlerMayDestroyTheNextReceiverOrThrow) {
    auto* manager = SceneObject::Create("SdkManager");
    auto* first = manager->AddComponent<Receiver>(received, "first");
    auto* second = manager->AddComponent<Receiver>(received, "second");
    auto* third = manager->AddComponent<Receiver>(received, "third");
    // The handler runs for both messages, and by the second one its target is already destroyed. A
    // Ref is captured because a raw pointer would dangle by then.
    first->RegisterMessageHandler("OnVideo", [second = platform::Ref<Receiver>(second)](const std::string&) {
        platform::DestroyImmediate(second.get());
    });
    third->RegisterMessageHandler("OnVideo",
                                  [](const std::string&) { throw std::runtime_error("receiver broke"); });
    SendMessage("SdkManager", "OnVideo", "a");
    SendMessage("SdkManager", "OnVideo", "b");
    RunFrames(1);
    // The second receiver is destroyed before its turn, and the other two have handlers that
    // record nothing. The exception must not leave RunFrames.
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(Logged("receiver broke"));
}

TEST_F(Messages, AReceiverActivatedByAMessageIsEnabledBeforeTheCallReturns) {
    auto* manager = SceneObject::Create("SdkManager");
    auto* panel = SceneObject::Create("Panel");
    panel->SetActive(false);
    auto* late = panel->AddComponent<Receiver>(received, "panel");
    manager->AddComponent<Receiver>(received, "m")->RegisterMessageHandler("Show", [&](const std::string&) {
        panel->SetActive(true);
        // Checked inside the handler, right after SetActive, because enabling must not wait for a
        // later step of the frame.
        received.push_back(late->isActiveAndEnabled() ? "enabled" : "not enabled");
    });
    SendMessage("SdkManager", "Show", "");
    RunFrames(1);
    EXPECT_THAT(received, ElementsAre("enabled"));
}

TEST_F(Messages, ResetDropsQueuedMessages) {
    SendMessage("SdkManager", "OnVideo", "stale");
    platform::World::Reset();
    // Created under the name the stale message was sent to, so the message would be delivered if
    // it had survived the reset.
    SceneObject::Create("SdkManager")->AddComponent<Receiver>(received, "r");
    RunFrames(1);
    EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace platform_tests
