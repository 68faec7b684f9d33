/*
 * Tests a debug controller that reacts to keys: P freezes and resumes time, while Q, W and E
 * remove engine timers by stored ids. The fixture registers the controller with the logic module,
 * and a scene object steps the framework each frame, so a queued key reaches the controller
 * through the normal update path. The controller, the modules and the time scale are shared
 * between tests and are therefore reset around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/TesrC.h"
#include "framework/GameFrameEntry.h"
#include "framework/MineGameLogicModule.h"
#include "framework/TimeModule.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using framework::GameFrameEntry;
using GameName::TesrC;
using platform::InputEvent;
using platform::KeyCode;

// Drives the framework's update from a scene object, as the game's host does.
class Host : public platform::Behaviour {
public:
    // The update has to go on while the time scale is 0, or the second press of P would never be
    // noticed.
    void Update() override {
        GameFrameEntry::Update(platform::Time::deltaTime(), platform::Time::unscaledDeltaTime());
    }
};

// The test controller registered with the game logic module and stepped every frame.
class TesrCTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        GameFrameEntry::Shutdown();
        // Assigning a fresh object clears the shared controller, timer ids included, before it is
        // registered.
        TesrC::I() = TesrC();
        platform::Time::SetTimeScale(1.0f);
        auto& logic = GameFrameEntry::GetModule<framework::MineGameLogicModule>();
        GameFrameEntry::Initialize(Time(), {});
        GameFrameEntry::Initialize(logic, {});
        GameFrameEntry::Start();
        logic.RegisterLogicCtr(TesrC::I());
        logic.InitCtrl();
        platform::SceneObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        GameFrameEntry::Shutdown();
        platform::Time::SetTimeScale(1.0f);
        SdkTest::TearDown();
    }

    // Inside the fixture this name hides the platform's clock, which is why that one is written
    // with its namespace.
    static framework::TimeModule& Time() { return GameFrameEntry::GetModule<framework::TimeModule>(); }
    // The key is down for one frame and up for the next, so pressing the same key again counts as
    // a new press.
    void Press(KeyCode key) {
        platform::Input::Queue(InputEvent::KeyDown(key));
        RunFrames(1);
        platform::Input::Queue(InputEvent::KeyUp(key));
        RunFrames(1);
    }
};

TEST_F(TesrCTest, InitAndDisposeAreLogged) {
    EXPECT_TRUE(Logged("TesrC->OnInit"));
    EXPECT_TRUE(Logged("开始计时器"));
    EXPECT_FALSE(Logged("TesrC->OnDispose"));
    // TearDown shuts down once more after this, so a second Shutdown must be harmless.
    GameFrameEntry::Shutdown();
    EXPECT_TRUE(Logged("TesrC->OnDispose"));
}

TEST_F(TesrCTest, PFreezesAnyRunningSpeedAndResumesAtNormalSpeed) {
    // Starting from 0.5 or 2 shows that resuming sets 1 and does not bring back the earlier speed.
    for (const float before : {1.0f, 0.5f, 2.0f}) {
        platform::Time::SetTimeScale(before);
        Press(KeyCode::P);
        EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "from " << before;
        Press(KeyCode::P);
        EXPECT_EQ(platform::Time::timeScale(), 1.0f) << "from " << before;
    }
    platform::Time::SetTimeScale(1.0f);
    Press(KeyCode::O);  // no debug key
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(TesrCTest, QWAndERemoveTheTimersTheirIdsNameAndNoOther) {
    struct Case {
        KeyCode key;
        // A pointer to member lets one loop body set a different id field for each key.
        int TesrC::*id;
    };
    const std::vector<Case> cases = {
        {KeyCode::Q, &TesrC::Timer1}, {KeyCode::W, &TesrC::Timer2}, {KeyCode::E, &TesrC::Timer3}};
    for (const auto& c : cases) {
        std::vector<std::string> completed;
        // Both timers are due after 0.2 s, so only the stored id can decide which one is missing.
        const int removed = Time().AddEngineTimer(0.2f, false, [&] { completed.push_back("removed"); });
        Time().AddEngineTimer(0.2f, false, [&] { completed.push_back("kept"); });
        TesrC::I().*(c.id) = removed;
        Press(c.key);
        // Runs past the 0.2 s so that the kept timer fires while the vector its callback refers to
        // still exists.
        RunSeconds(0.5);
        EXPECT_EQ(completed, std::vector<std::string>{"kept"}) << "key " << static_cast<int>(c.key);
        // Clears the used id, so the next round starts with this key bound to no timer.
        TesrC::I().*(c.id) = 0;
    }
}

TEST_F(TesrCTest, WithTheIdsLeftAtZeroTheKeysRemoveNothing) {
    int completed = 0;
    Time().AddEngineTimer(0.2f, false, [&] { ++completed; });
    for (KeyCode key : {KeyCode::Q, KeyCode::W, KeyCode::E}) Press(key);
    RunSeconds(0.5);
    EXPECT_EQ(completed, 1);
}

}  // namespace
