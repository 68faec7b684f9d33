#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/SceneObject.h"
#include "platform/ScriptedInput.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Input;
using platform::InputEvent;
using platform::KeyCode;
using platform::TouchPhase;

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// This frame's input in one line: touches as "finger:Phase(x,y)", then the left mouse button and the
// watched keys, e.g. "0:Began(10,20) M0:down Space:down".
std::string Snapshot() {
    std::ostringstream out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const auto t = Input::GetTouch(i);
        out << t.fingerId << ":" << PhaseName(t.phase) << "(" << t.position.x << "," << t.position.y << ") ";
    }
    if (Input::GetMouseButtonDown(0))
        out << "M0:down ";
    else if (Input::GetMouseButtonUp(0))
        out << "M0:up ";
    else if (Input::GetMouseButton(0))
        out << "M0:held ";
    if (Input::GetMouseButtonDown(1)) out << "M1:down ";
    if (Input::GetMouseButtonUp(1)) out << "M1:up ";
    for (KeyCode key : {KeyCode::Space, KeyCode::A, KeyCode::Escape}) {
        const std::string name = platform::KeyCodeName(key);
        if (Input::GetKeyDown(key))
            out << name << ":down ";
        else if (Input::GetKeyUp(key))
            out << name << ":up ";
        else if (Input::GetKey(key))
            out << name << ":held ";
    }
    if (Input::mouseScrollDelta().y != 0.0f) out << "wheel:" << Input::mouseScrollDelta().y << " ";
    std::string line = out.str();
    if (!line.empty()) line.pop_back();
    return line;
}

class InputTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        Input::Attach(platform::World::Get());
    }

    // Plays the script with quarter-second frames and answers one snapshot a frame.
    std::vector<std::string> Play(const std::string& script, int frames) {
        platform::ScriptedInput player(platform::InputScript::Parse(script, "test.txt"));
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, 0.25);
            seen.push_back(Snapshot());
        }
        return seen;
    }
};

struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::string> frames;  // one snapshot per quarter-second frame, from t = 0.25
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.script;
}

class ScriptedPhases : public InputTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptedPhases, GiveTheExpectedFrames) {
    const auto& c = GetParam();
    EXPECT_EQ(Play(c.script, static_cast<int>(c.frames.size())), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ScriptedPhases,
    testing::Values(
        ScriptCase{"Tap", "at 0.25 tap 100 200", {"0:Began(100,200) M0:down", "0:Ended(100,200) M0:up", ""}},
        ScriptCase{"TapWaitsForItsTime",
                   "# a comment\n\nat 0.5 tap 1 2",
                   {"", "0:Began(1,2) M0:down", "0:Ended(1,2) M0:up"}},
        ScriptCase{"Drag",
                   "at 0.25 drag 0 0 100 0 0.5",
                   {"0:Began(0,0) M0:down", "0:Moved(50,0) M0:held", "0:Moved(100,0) M0:held",
                    "0:Ended(100,0) M0:up", ""}},
        ScriptCase{"DragShorterThanAFrame",
                   "at 0.25 drag 0 0 10 10 0.01",
                   {"0:Began(0,0) M0:down", "0:Moved(10,10) M0:held", "0:Ended(10,10) M0:up"}},
        ScriptCase{"TwoFingers",
                   "at 0.25 down 0 10 10\nat 0.25 down 1 50 50\nat 0.5 move 1 60 50\n"
                   "at 0.75 up 0\nat 1 up 1",
                   {"0:Began(10,10) 1:Began(50,50) M0:down", "0:Stationary(10,10) 1:Moved(60,50) M0:held",
                    "0:Ended(10,10) 1:Stationary(60,50) M0:up", "1:Ended(60,50)", ""}},
        ScriptCase{"SecondFingerDoesNotPressTheMouse",
                   "at 0.25 down 0 10 10\nat 0.5 down 1 20 20\nat 0.75 up 0\nat 1 up 1",
                   {"0:Began(10,10) M0:down", "0:Stationary(10,10) 1:Began(20,20) M0:held",
                    "0:Ended(10,10) 1:Stationary(20,20) M0:up", "1:Ended(20,20)"}},
        ScriptCase{"CancelledTouch",
                   "at 0.25 down 3 5 5\nat 0.5 cancel 3",
                   {"3:Began(5,5) M0:down", "3:Canceled(5,5) M0:up", ""}},
        ScriptCase{"KeyHeld", "at 0.25 key Space hold 0.5", {"Space:down", "Space:held", "Space:up", ""}},
        ScriptCase{"KeyPressedForOneFrame", "at 0.25 key a", {"A:down", "A:up", ""}},
        ScriptCase{"KeyDownAndUpLines",
                   "at 0.25 keydown Escape\nat 0.75 keyup escape",
                   {"Escape:down", "Escape:held", "Escape:up"}},
        ScriptCase{"MouseIsTheFirstFinger",
                   "at 0.25 mousedown 0 10 20\nat 0.5 mousemove 30 40\nat 0.75 mouseup 0 30 40",
                   {"0:Began(10,20) M0:down", "0:Moved(30,40) M0:held", "0:Ended(30,40) M0:up", ""}},
        ScriptCase{"RightButtonIsNoTouch",
                   "at 0.25 mousedown 1 10 20\nat 0.5 mouseup 1 10 20",
                   {"M1:down", "M1:up"}},
        ScriptCase{
            "TwoTapsAtOneTimeFollowEachOther",
            "at 0.25 tap 1 1\nat 0.25 tap 9 9",
            {"0:Began(1,1) M0:down", "0:Ended(1,1) M0:up", "0:Began(9,9) M0:down", "0:Ended(9,9) M0:up"}},
        ScriptCase{"TapStaysClearOfNamedFingers",
                   "at 0.25 down 0 5 5\nat 0.25 tap 7 7\nat 0.5 up 0",
                   {"0:Began(5,5) 1:Began(7,7) M0:down", "0:Ended(5,5) 1:Ended(7,7) M0:up"}},
        ScriptCase{"Wheel", "at 0.25 scroll 2\nat 0.25 scroll 1", {"wheel:3", ""}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, ReleaseQueuedWithItsPressWaitsForTheNextFrame) {
    Input::Queue(InputEvent::KeyDown(KeyCode::A));
    Input::Queue(InputEvent::KeyUp(KeyCode::A));
    Input::Queue(InputEvent::KeyDown(KeyCode::Space));
    RunFrames(1);
    EXPECT_EQ(Snapshot(), "Space:down A:down");
    RunFrames(1);
    EXPECT_EQ(Snapshot(), "Space:held A:up");
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, TouchReportsItsMovementAndTaps) {
    Input::Queue(InputEvent::FingerDown(0, {10, 10}));
    RunFrames(1, 0.25);
    Input::Queue(InputEvent::FingerMove(0, {16, 18}));
    RunFrames(1, 0.25);
    auto moved = Input::GetTouch(0);
    EXPECT_EQ(moved.deltaPosition, glm::vec2(6, 8));
    EXPECT_FLOAT_EQ(moved.deltaTime, 0.25f);
    EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(16, 18));
    Input::Queue(InputEvent::FingerUp(0));
    RunFrames(1, 0.25);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);

    Input::Queue(InputEvent::FingerDown(4, {20, 20}));  // soon after and near: a double tap
    RunFrames(1, 0.25);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Input::Queue(InputEvent::FingerUp(4));
    RunFrames(1, 0.25);
    Input::Queue(InputEvent::FingerDown(4, {300, 300}));  // far away: a new first tap
    RunFrames(1, 0.25);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, TouchesNeedNotDriveTheMouse) {
    Input::SetSimulateMouseWithTouches(false);
    Input::Queue(InputEvent::FingerDown(0, {10, 10}));
    RunFrames(1);
    EXPECT_EQ(Snapshot(), "0:Began(10,10)");
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Input::Queue(InputEvent::Text("héllo"));
    Input::Queue(InputEvent::Text("\b"));
    RunFrames(1);
    EXPECT_EQ(Input::inputString(), "héllo\b");
    RunFrames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, BehavioursSeeTheFramesInputInUpdate) {
    struct Reader : platform::Behaviour {
        void Update() override {
            began = began || (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began);
        }
        bool began = false;
    };
    auto* object = platform::SceneObject::Create("reader");
    auto* reader = object->AddComponent<Reader>();
    RunFrames(1);
    Input::Queue(InputEvent::FingerDown(0, {1, 1}));
    RunFrames(1);
    EXPECT_TRUE(reader->began);
}

// Application events from the script reach the behaviours in the frame they are due.
TEST_F(InputTest, ScriptDeliversFocusPauseAndQuit) {
    struct Listener : platform::Behaviour {
        void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
        std::vector<std::string> seen;
    };
    auto* listener = platform::SceneObject::Create("listener")->AddComponent<Listener>();
    RunFrames(1, 0.25);
    platform::ScriptedInput player(platform::InputScript::Parse(
        "at 0.5 focus false\nat 0.75 pause true\nat 1 pause false\nat 1 focus true\nat 1.25 quit", "t.txt"));
    RunFrames(1, 0.25);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"blur"}));
    RunFrames(2, 0.25);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(player.finished());
    RunFrames(1, 0.25);
    EXPECT_EQ(listener->seen.back(), "quit");
    EXPECT_TRUE(platform::World::Get().quitRequested());
    EXPECT_TRUE(player.finished());
}

}  // namespace
