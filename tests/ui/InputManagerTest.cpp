/*
 * Feeds synthetic touch, mouse, wheel and key events to the input manager and compares what its
 * listeners hear, frame by frame, as lists of short strings. A Recorder registers itself with the
 * manager's static listener lists and writes one line for each call, so the order of calls is
 * checked along with their arguments. Frame queues events and runs one frame, which exercises
 * touches and keys; MouseFrame also runs the mouse step by hand and is used after UseMouseStep.
 * State such as the last position or pressed keys carries over from frame to frame, so the steps
 * within a test depend on their order.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameFrameEntry.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "tests/support/HeadlessWorld.h"
#include "ui/InputManager.h"

namespace {

using platform::Input;
using platform::InputEvent;
using platform::KeyCode;
using ui::InputManager;
using ui::MulTouchData;
using Events = std::vector<std::string>;

// Default stream formatting drops trailing zeros, so 10.0f prints as 10 and 100.5f as 100.5. The
// expected strings rely on that.
std::string Point(const char* name, float x, float y) {
    std::ostringstream out;
    out << name << "(" << x << "," << y << ")";
    return out.str();
}

// Writes every event it hears into one list, in the order heard.
struct Recorder {
    // Cleared by the frame helpers before they run a frame; a test that calls the manager directly
    // sees everything gathered so far.
    Events events;

    void Begin(float x, float y) { events.push_back(Point("begin", x, y)); }
    void Move(float x, float y) { events.push_back(Point("move", x, y)); }
    void Hold(float x, float y) { events.push_back(Point("hold", x, y)); }
    void End(float x, float y) { events.push_back(Point("end", x, y)); }
    void Click(float x, float y) { events.push_back(Point("click", x, y)); }
    void MulMove(int count, const std::vector<MulTouchData>& touches) { Multi("mulmove", count, touches); }
    void MulHold(int count, const std::vector<MulTouchData>& touches) { Multi("mulhold", count, touches); }
    void MulEnd() { events.push_back("mulend"); }
    void Scale(float step) {
        std::ostringstream out;
        out << "scale(" << step << ")";
        events.push_back(out.str());
    }
    void KeyDown(KeyCode key) { events.push_back("down " + platform::KeyCodeName(key)); }
    void KeyUp(KeyCode key) { events.push_back("up " + platform::KeyCodeName(key)); }
    // Keys are written in the order the manager passes them, so the expected text "held A Space"
    // also fixes that order.
    void KeyHold(const std::vector<KeyCode>& keys) {
        std::string line = "held";
        for (KeyCode key : keys) line += " " + platform::KeyCodeName(key);
        events.push_back(line);
    }

    // Gives lines such as "mulmove 2: 0@100,100 1@300,100": the count as passed, then id and
    // position of each touch. The count is printed apart from the list so that a mismatch between
    // them would show.
    void Multi(const char* name, int count, const std::vector<MulTouchData>& touches) {
        std::ostringstream out;
        out << name << " " << count << ":";
        for (const auto& t : touches) out << " " << t.id << "@" << t.x << "," << t.y;
        events.push_back(out.str());
    }

    // The handles are bound to this object's address, so the recorder has to stay alive and in
    // place while the manager can still call them.
    void ListenToPointer() {
        InputManager::AddTouchBeginListener(InputManager::OnTouchHandle::Bind(this, &Recorder::Begin));
        InputManager::AddTouchMoveListener(InputManager::OnTouchHandle::Bind(this, &Recorder::Move));
        InputManager::AddTouchHoldListener(InputManager::OnTouchHandle::Bind(this, &Recorder::Hold));
        InputManager::AddTouchEndListener(InputManager::OnTouchHandle::Bind(this, &Recorder::End));
        InputManager::AddClickListener(InputManager::OnTouchHandle::Bind(this, &Recorder::Click));
        InputManager::AddMulTouchMoveListener(InputManager::OnMulTouchHandle::Bind(this, &Recorder::MulMove));
        InputManager::AddMulTouchHoldListener(InputManager::OnMulTouchHandle::Bind(this, &Recorder::MulHold));
        InputManager::AddMulTouchEndListener(
            InputManager::OnMulTouchEndHandle::Bind(this, &Recorder::MulEnd));
    }
    // Kept apart from the pointer listeners because the manager behaves differently when nobody
    // listens for scale: it then takes no scale step at all.
    void ListenToScale() {
        InputManager::AddScaleListener(InputManager::OnScaleHandle::Bind(this, &Recorder::Scale));
    }
    void ListenToKeys() {
        InputManager::AddKeyDownListener(InputManager::OnKeyHandle::Bind(this, &Recorder::KeyDown));
        InputManager::AddKeyUpListener(InputManager::OnKeyHandle::Bind(this, &Recorder::KeyUp));
        InputManager::AddKeyHoldListener(InputManager::OnKeyHoldHandle::Bind(this, &Recorder::KeyHold));
    }
};

class InputManagerTest : public testing_support::HeadlessWorld {
protected:
    // The base set-up runs first, since the input is attached to the world that it provides.
    // MoveStep is static, so it is set here for each test; with 1, a release half a pixel away is
    // still a click.
    void SetUp() override {
        HeadlessWorld::SetUp();
        Input::Attach(platform::World::Get());
        InputManager::MoveStep = 1;
    }

    // Queues the events, runs one frame and answers what the listeners heard in it.
    Events Frame(std::vector<InputEvent> queued = {}) {
        for (auto& e : queued) Input::Queue(std::move(e));
        // Cleared after queuing and before the frame, so the answer holds this frame's events and
        // nothing older.
        recorder.events.clear();
        RunFrames(1);
        return recorder.events;
    }

    // The same with the mouse step run by hand after the frame, the manager's own step switched off.
    Events MouseFrame(std::vector<InputEvent> queued = {}) {
        for (auto& e : queued) Input::Queue(std::move(e));
        recorder.events.clear();
        RunFrames(1);
        // Runs after the frame so that the queued events have already reached the input state this
        // step reads.
        InputManager::Instance().GetMouseInput();
        return recorder.events;
    }

    // Call this before the first MouseFrame, so that the step run by hand is the only one in a
    // frame.
    void UseMouseStep() { InputManager::Instance().SetEnabled(false); }

    // As a member of the fixture it is destroyed after TearDown, so the bound handles point to a
    // live object for the whole test.
    Recorder recorder;
};

TEST_F(InputManagerTest, LivesOnItsOwnObjectKeptAcrossSceneLoads) {
    recorder.ListenToPointer();
    InputManager& manager = InputManager::Instance();
    EXPECT_EQ(manager.gameObject().name(), "InputManager");
    // Belonging to the persistent scene is what keeps the manager, and the input state it holds,
    // across a scene load.
    EXPECT_EQ(manager.gameObject().scene(), &platform::World::Get().persistentScene());
    EXPECT_EQ(&InputManager::Instance(), &manager);
}

TEST_F(InputManagerTest, AFingerBeginsMovesHoldsAndEnds) {
    recorder.ListenToPointer();
    EXPECT_EQ(Frame({InputEvent::FingerDown(0, {10, 20})}), (Events{"begin(10,20)"}));
    EXPECT_EQ(Frame({InputEvent::FingerMove(0, {30, 20})}), (Events{"move(30,20)"}));
    EXPECT_EQ(Frame(), (Events{"hold(30,20)"}));
    EXPECT_EQ(Frame(), (Events{"hold(30,20)"}));
    // The lift carries no position, so the end is reported at the last known point. No click
    // follows, because the finger is 20 pixels from where it went down.
    EXPECT_EQ(Frame({InputEvent::FingerUp(0)}), (Events{"end(30,20)"}));
    // A single touch counts as one live touch, so its end is followed by the end of all touches.
    EXPECT_EQ(Frame(), (Events{"mulend"}));
    EXPECT_EQ(Frame(), (Events{}));
    // The last position outlives the touch, whereas the touch count returns to 0.
    EXPECT_FLOAT_EQ(InputManager::Instance().MouseX(), 30.0f);
    EXPECT_EQ(InputManager::Instance().MulTouchLen(), 0);
}

// The touch and mouse paths need separate expectations because they order the same two events
// differently: a touch ends and then clicks, the mouse clicks and then ends.
struct TapCase {
    const char* name;
    float releaseOffset;
    Events touchRelease;
    Events mouseRelease;
};

class Taps : public InputManagerTest, public testing::WithParamInterface<TapCase> {};

TEST_P(Taps, ClickOnlyWhenReleasedCloserThanTheMoveStep) {
    const TapCase& c = GetParam();
    recorder.ListenToPointer();
    Frame({InputEvent::FingerDown(0, {100, 200})});
    // The distance is measured from the press at x = 100 and the limit is strict: 0.5 is below the
    // step of 1 and clicks, while exactly 1.0 does not. The shift also raises no move of its own
    // in the release frame.
    EXPECT_EQ(Frame({InputEvent::FingerUp(0, glm::vec2(100 + c.releaseOffset, 200))}), c.touchRelease);
}

TEST_P(Taps, TheMouseClicksBeforeItEnds) {
    const TapCase& c = GetParam();
    recorder.ListenToPointer();
    UseMouseStep();
    MouseFrame({InputEvent::MouseDown(0, {100, 200})});
    // Same press and offsets as for the finger, so the two paths are held to the same limit.
    EXPECT_EQ(MouseFrame({InputEvent::MouseUp(0, {100 + c.releaseOffset, 200})}), c.mouseRelease);
}

INSTANTIATE_TEST_SUITE_P(InputManager, Taps,
                         testing::Values(TapCase{"Still",
                                                 0.0f,
                                                 {"end(100,200)", "click(100,200)"},
                                                 {"click(100,200)", "end(100,200)"}},
                                         TapCase{"HalfAPixel",
                                                 0.5f,
                                                 {"end(100.5,200)", "click(100.5,200)"},
                                                 {"click(100.5,200)", "end(100.5,200)"}},
                                         TapCase{"OnePixel", 1.0f, {"end(101,200)"}, {"end(101,200)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputManagerTest, TheMouseHoldsEveryFrameItStandsStillAndMovesWhenEitherCoordinateChanges) {
    recorder.ListenToPointer();
    UseMouseStep();
    EXPECT_EQ(MouseFrame({InputEvent::MouseDown(0, {5, 5})}), (Events{"begin(5,5)"}));
    EXPECT_EQ(MouseFrame(), (Events{"hold(5,5)"}));
    EXPECT_EQ(MouseFrame(), (Events{"hold(5,5)"}));
    // Only y changes, from 5 to 9, so a comparison of x alone would wrongly report a hold.
    EXPECT_EQ(MouseFrame({InputEvent::MouseMove({5, 9})}), (Events{"move(5,9)"}));
    // The release is 4 pixels from the press, beyond the step of 1, hence an end without a click.
    // Unlike a touch, the mouse raises no "mulend" in the next frame.
    EXPECT_EQ(MouseFrame({InputEvent::MouseUp(0, {5, 9})}), (Events{"end(5,9)"}));
    EXPECT_EQ(MouseFrame(), (Events{}));
}

TEST_F(InputManagerTest, TheWheelScalesWithOrWithoutAPress) {
    recorder.ListenToPointer();
    recorder.ListenToScale();
    UseMouseStep();
    // No button is down, so the wheel cannot depend on a press. Its vertical amount is passed on
    // unchanged as the step.
    EXPECT_EQ(MouseFrame({InputEvent::Wheel({0, 1})}), (Events{"scale(1)"}));
    EXPECT_EQ(MouseFrame({InputEvent::MouseDown(0, {5, 5}), InputEvent::Wheel({0, -2})}),
              (Events{"begin(5,5)", "scale(-2)"}));
    EXPECT_EQ(MouseFrame(), (Events{"hold(5,5)"}));
    // The last frame had no wheel event, yet the value is still -2: LastScale keeps the latest
    // step and is not reset each frame.
    EXPECT_FLOAT_EQ(InputManager::Instance().LastScale(), -2.0f);
}

TEST_F(InputManagerTest, TwoFingersPinchInStepsOfFiftyPixels) {
    recorder.ListenToPointer();
    recorder.ListenToScale();
    // Two fingers landing together count as a gesture at once: no single "begin" is raised. There
    // is no earlier distance to compare with, so no scale either.
    EXPECT_EQ(Frame({InputEvent::FingerDown(0, {100, 100}), InputEvent::FingerDown(1, {200, 100})}),
              (Events{"mulhold 2: 0@100,100 1@200,100"}));
    // The distance grows from 100 to 200, and 100 / 50 gives a step of 2. Next it shrinks from 200
    // to 150, and -50 / 50 gives -1, so each step is measured against the previous frame and not
    // against the start.
    EXPECT_EQ(Frame({InputEvent::FingerMove(1, {300, 100})}),
              (Events{"mulmove 2: 0@100,100 1@300,100", "scale(2)"}));
    EXPECT_EQ(Frame({InputEvent::FingerMove(1, {250, 100})}),
              (Events{"mulmove 2: 0@100,100 1@250,100", "scale(-1)"}));
    EXPECT_EQ(Frame(), (Events{"mulhold 2: 0@100,100 1@250,100"}));
    EXPECT_FLOAT_EQ(InputManager::Instance().LastScale(), -1.0f);
    // Moving without changing the distance is a move without a scale step.
    EXPECT_EQ(Frame({InputEvent::FingerMove(0, {100, 150}), InputEvent::FingerMove(1, {250, 150})}),
              (Events{"mulmove 2: 0@100,150 1@250,150"}));
}

TEST_F(InputManagerTest, NoScaleStepIsTakenWithoutAScaleListener) {
    recorder.ListenToPointer();
    Frame({InputEvent::FingerDown(0, {100, 100}), InputEvent::FingerDown(1, {200, 100})});
    // The same pinch gives a step of 2 when someone listens. Here LastScale stays at 0, so the
    // step is not even recorded.
    EXPECT_EQ(Frame({InputEvent::FingerMove(1, {300, 100})}), (Events{"mulmove 2: 0@100,100 1@300,100"}));
    EXPECT_FLOAT_EQ(InputManager::Instance().LastScale(), 0.0f);
}

TEST_F(InputManagerTest, TheLastFingerOfAGestureGoesOnAsASingleTouchWithoutABegin) {
    recorder.ListenToPointer();
    Frame({InputEvent::FingerDown(0, {100, 100}), InputEvent::FingerDown(1, {200, 100})});
    // The frame in which one of two fingers lifts raises nothing.
    EXPECT_EQ(Frame({InputEvent::FingerUp(0)}), (Events{}));
    // The remaining finger keeps its id 1 and is now reported through the single-touch events, so
    // a listener must cope with a move that had no begin before it.
    EXPECT_EQ(Frame({InputEvent::FingerMove(1, {210, 100})}), (Events{"move(210,100)"}));
    EXPECT_EQ(Frame(), (Events{"hold(210,100)"}));
    EXPECT_EQ(Frame({InputEvent::FingerUp(1)}), (Events{"end(210,100)"}));
    // The end of all touches comes once, in the frame after the last finger lifts, and not when
    // the gesture drops from two fingers to one.
    EXPECT_EQ(Frame(), (Events{"mulend"}));
}

TEST_F(InputManagerTest, KeysGoDownAreHeldTogetherAndComeUp) {
    recorder.ListenToKeys();
    // The held list is sent when a key event arrives, not in each frame: the idle frame that
    // follows is silent although A is still down.
    EXPECT_EQ(Frame({InputEvent::KeyDown(KeyCode::A)}), (Events{"down A", "held A"}));
    EXPECT_EQ(Frame(), (Events{}));
    EXPECT_EQ(Frame({InputEvent::KeyDown(KeyCode::Space)}), (Events{"down Space", "held A Space"}));
    EXPECT_EQ(Frame({InputEvent::KeyUp(KeyCode::A)}), (Events{"up A", "held Space"}));
    // With the last key released nothing is held, so no empty "held" line is sent after the "up".
    EXPECT_EQ(Frame({InputEvent::KeyUp(KeyCode::Space)}), (Events{"up Space"}));
    EXPECT_EQ(InputManager::Instance().LastKey(), KeyCode::Space);
}

TEST_F(InputManagerTest, ARepeatedKeyDownOfAHeldKeyOnlyReportsTheHeldKeys) {
    recorder.ListenToKeys();
    InputManager& manager = InputManager::Instance();
    // Calls the handler directly, without a queue or a frame, so the recorder gathers all three
    // calls in one list. The first gives "down" and "held", and the repeat gives "held" alone.
    // KeyCode::None also gives "held" alone, joins neither the list nor LastKey, and leaves Return
    // in both.
    manager.OnKeyEvent(true, KeyCode::Return);
    manager.OnKeyEvent(true, KeyCode::Return);
    manager.OnKeyEvent(true, KeyCode::None);
    EXPECT_EQ(recorder.events, (Events{"down Return", "held Return", "held Return", "held Return"}));
    EXPECT_EQ(manager.LastKey(), KeyCode::Return);
}

TEST_F(InputManagerTest, AHandlerAddedTwiceAndRemovedOnceIsCalledOnce) {
    const auto handle = InputManager::OnTouchHandle::Bind(&recorder, &Recorder::Begin);
    InputManager::AddTouchBeginListener(handle);
    InputManager::AddTouchBeginListener(handle);
    // The lists keep duplicates and a removal takes out a single entry, so 2 - 1 = 1 call remains.
    // If the second add were ignored, no listener would be left here.
    InputManager::RemoveTouchBeginListener(handle);
    EXPECT_EQ(Frame({InputEvent::FingerDown(0, {1, 2})}), (Events{"begin(1,2)"}));
}

TEST_F(InputManagerTest, TheFrameworkShutdownEmptiesEveryListenerList) {
    recorder.ListenToPointer();
    recorder.ListenToScale();
    recorder.ListenToKeys();
    framework::GameFrameEntry::Shutdown();
    // Puts two fingers and a key down so that the next frame has something to report. The answer
    // of this frame is not checked.
    Frame({InputEvent::FingerDown(0, {100, 100}), InputEvent::FingerDown(1, {200, 100}),
           InputEvent::KeyDown(KeyCode::A)});
    // With the listeners still in place, this frame would bring a two-finger move, a scale step
    // and a key release, so an empty list covers all three groups.
    EXPECT_EQ(Frame({InputEvent::FingerMove(1, {300, 100}), InputEvent::KeyUp(KeyCode::A)}), (Events{}));
}

}  // namespace
