/*
 * Plays pointer input against one image on a canvas and checks what the listeners, long-press
 * triggers, over-UI query and button scaling make of it. The Pointers fixture builds that canvas
 * and image afresh for every test, and callbacks append words to its journal, so one comparison
 * proves both which events came and in what order. The long-press fixture drives the input object
 * in quarter-second frames, while the scaling fixture adds a button and reads the image's scale as
 * time runs. Some tests call a handler directly instead, to place an event exactly between two
 * others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/ui/PointerFixture.h"
#include "ui/ButtonScale.h"
#include "ui/ClickIsOverUI.h"
#include "ui/DragEventListener.h"
#include "ui/EventListener.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/LongPressOrClickEventTrigger.h"
#include "ui/ModelClick.h"

namespace {

using platform::PointerEventData;
using platform::SceneObject;

// The target covers 300 to 400 by 600 to 700, so the tests press its middle at (350, 650) and use
// (10, 10) as a point off it.
class Pointers : public uitest::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        canvas = MakeInteractiveCanvas();
        target = &MakeImage("Target", &canvas->transform(), 300, 600, 100, 100)->gameObject();
    }

    // Game time runs in steps of a quarter second, so that thresholds fall on frames exactly.
    void Frames(int count) {
        // The game frame runs before the input moves on, so a press or release queued just before
        // the call belongs to the first frame run and not to the later ones.
        for (int i = 0; i < count; ++i) {
            RunFrames(1, 0.25);
            input->NextFrame();
        }
    }

    platform::Canvas* canvas = nullptr;
    SceneObject* target = nullptr;
    std::vector<std::string> journal;
};

TEST_F(Pointers, TheListenerTurnsEventsIntoItsCallbacks) {
    ui::EventListener& listener = ui::EventListener::Get(*target);
    // Asking through the image or through its object must reach the same listener; a second one on
    // the object would split the callbacks between them.
    EXPECT_EQ(&ui::EventListener::Get(*target->GetComponent<platform::Image>()), &listener);
    auto note = [this](const char* what) {
        return [this, what](PointerEventData&) { journal.push_back(what); };
    };
    listener.onEnter.Add(note("enter"));
    listener.onDown.Add(note("down"));
    listener.onUp.Add(note("up"));
    listener.onExit.Add(note("exit"));
    ui::SetHandler(listener.onClick, note("first click"));
    ui::SetHandler(listener.onClick, note("click"));  // replaces the first
    MouseMove({350, 650});
    MouseDown({350, 650});
    MouseUp();
    MouseMove({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(Pointers, ADragDoesNotEndInAClick) {
    ui::DragEventListener& drag = ui::DragEventListener::Get(*target, 7);
    EXPECT_EQ(std::any_cast<int>(drag.arg), 7);
    EXPECT_FALSE(ui::DragEventListener::Get(*target, {}).arg.has_value());  // stored every time
    auto note = [this](const char* what) {
        return [this, what](PointerEventData&) { journal.push_back(what); };
    };
    drag.onBeginDrag.Add(note("begin"));
    drag.onEndDrag.Add(note("end"));
    drag.onClick.Add(note("click"));
    // Calling the handlers by hand puts one click inside the drag and one after it. The inner
    // click is dropped and the outer one passes, so ending a drag must make clicks count again.
    PointerEventData data(eventSystem);
    drag.OnBeginDrag(data);
    drag.OnPointerClick(data);
    drag.OnEndDrag(data);
    drag.OnPointerClick(data);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "click"}));

    journal.clear();
    // The same rule through real input: the pointer moves 30 px along both axes but stays on the
    // target, so the release would be a click if the drag did not rule it out.
    MouseDown({310, 610});
    MouseMove({340, 640});
    MouseUp();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
}

class LongPresses : public Pointers {
protected:
    // The threshold of 0.75 s is three frames of 0.25 s. Both numbers are exact in binary, so the
    // summed time meets the threshold without rounding and the tests can tell "reached" from
    // "passed".
    template <class T>
    T* Trigger() {
        auto* trigger = target->AddComponent<T>();
        trigger->durationThreshold = 0.75f;
        trigger->onLongPress.AddListener([this] { journal.push_back("long"); });
        return trigger;
    }
    // Uses up one frame to deliver the press. The frames a test runs afterwards are the ones that
    // count towards the threshold.
    void Press() {
        input->MoveMouse({350, 650});
        input->PressMouse();
        Frames(1);
    }
    // The move and the release fall in the same frame, so lastStep is the distance the pointer
    // jumps at the moment it lets go.
    void Release(glm::vec2 lastStep = {0, 0}) {
        input->MoveMouse(glm::vec2(350, 650) + lastStep);
        input->ReleaseMouse();
        Frames(1);
    }
};

TEST_F(LongPresses, ALongPressFiresOnceOnTheFirstFrameAfterTheThreshold) {
    auto* trigger = target->AddComponent<ui::LongPressEventTrigger>();
    EXPECT_FLOAT_EQ(trigger->durationThreshold, 0.7f);
    EXPECT_FLOAT_EQ(trigger->moveDisCancel, 10.0f);
    // The trigger with default values goes before the tuned one is added, so that a single trigger
    // sits on the target.
    platform::DestroyImmediate(trigger);
    Trigger<ui::LongPressEventTrigger>();
    Press();
    // Reaching the threshold is not enough, the held time must exceed it: nothing at 0.75 s, the
    // event at 1.0 s, and no repeat in the two seconds after.
    Frames(3);  // exactly 0.75 s
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"long"});
    Frames(8);
    EXPECT_EQ(journal, std::vector<std::string>{"long"});
}

TEST_F(LongPresses, GameTimeThatStandsStillHoldsThePressBack) {
    Trigger<ui::LongPressEventTrigger>();
    Press();
    // With the scale at zero the eight frames add nothing to the held time. Four normal frames
    // then bring it to 1.0 s, past the threshold.
    platform::Time::SetTimeScale(0.0f);
    Frames(8);
    EXPECT_TRUE(journal.empty());
    platform::Time::SetTimeScale(1.0f);
    Frames(4);
    EXPECT_EQ(journal, std::vector<std::string>{"long"});
}

TEST_F(LongPresses, LeavingOrAFarLastStepCancelsThePress) {
    // The limit is the default moveDisCancel of 10 px, and it is inclusive: a last step of 11 px
    // cancels, one of 10 px does not. A release within the limit does not stop this trigger by
    // itself, so the event still comes during the six frames that follow.
    const struct {
        const char* what;
        std::function<void()> act;
        bool fires;
    } cases[] = {
        {"leaving",
         [this] {
             MouseMove({10, 10});
         },
         false},
        {"a release 11 px from the last step",
         [this] {
             Release({11, 0});
         },
         false},
        {"a release 10 px from the last step",
         [this] {
             Release({10, 0});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        auto* trigger = Trigger<ui::LongPressEventTrigger>();
        Press();
        c.act();
        Frames(6);
        EXPECT_EQ(!journal.empty(), c.fires);
        platform::DestroyImmediate(trigger);
        // The "leaving" case ends with the button still held. Letting go and moving off the target
        // gives the next case a new press that starts from outside.
        if (input->GetMouseButton(0)) Release();
        MouseMove({10, 10});
    }
}

TEST_F(LongPresses, ATapClicksAndALongPressSwallowsTheClick) {
    auto* trigger = Trigger<ui::LongPressOrClickEventTrigger>();
    trigger->onClick.AddListener([this] { journal.push_back("click"); });
    Press();
    Release();
    Frames(6);
    EXPECT_EQ(journal, std::vector<std::string>{"click"});

    journal.clear();
    // Held for four frames the press fires as long, and the release that follows must add no click
    // to the journal.
    Press();
    Frames(4);
    Release();
    EXPECT_EQ(journal, std::vector<std::string>{"long"});
}

// Takes the calls a template's event makes by message name.
class Receiver : public platform::Behaviour {
public:
    std::vector<std::string> got;
    void Awake() override {
        RegisterMessageHandler("Noted", [this](const std::string& argument) { got.push_back(argument); });
    }
};

TEST_F(LongPresses, TemplatesSetUpTheEventByMessageNames) {
    auto* receiver = canvas->gameObject().AddComponent<Receiver>();
    auto* trigger = Trigger<ui::LongPressEventTrigger>();
    // A call holds a path, a message name and an argument. ".." leads from the target to its
    // parent, the canvas object, where the receiver sits. A name without a handler is logged and
    // does not keep the listeners from running.
    trigger->onLongPress.calls = {{"..", "Noted", "held"}, {"..", "Unknown", ""}};
    Press();
    Frames(4);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"held"});
    EXPECT_EQ(journal, std::vector<std::string>{"long"});  // listeners added by code run after
    EXPECT_TRUE(Logged("finds no handler of 'Unknown'"));
}

TEST_F(Pointers, WithoutAnEventSystemEveryPointCountsAsOverTheUI) {
    EXPECT_TRUE(ui::ClickIsOverUI::Instance().IsPointerOverUIObject({350, 650}));
    EXPECT_FALSE(ui::ClickIsOverUI::Instance().IsPointerOverUIObject({10, 10}));
    EXPECT_TRUE(ui::ClickIsOverUI::Instance().IsPointerOverUIObject(*canvas, {350, 650}));
    // The other canvas has no image under the point, so naming it gives false even though the
    // target on the first canvas is hit there.
    platform::Canvas* other = MakeInteractiveCanvas("Other");
    EXPECT_FALSE(ui::ClickIsOverUI::Instance().IsPointerOverUIObject(*other, {350, 650}));
    platform::DestroyImmediate(&eventSystem->gameObject());
    EXPECT_TRUE(ui::ClickIsOverUI::Instance().IsPointerOverUIObject({10, 10}));
}

TEST_F(Pointers, AModelPressIsKeptFromTheWorldWhenItLiesOverTheUI) {
    platform::Input::Attach(platform::World::Get());
    auto* click = SceneObject::Create("Tower")->AddComponent<ui::ModelClick>();
    int raised = 0;
    click->engineEvent.AddListener([&] { ++raised; });
    // The finger lies on the target while the model is a separate object, so OnMouseDown has to
    // judge by the finger's position. Switching needCheck off lets the same press through, and
    // moving the finger to (10, 10) lets it through with the check on.
    platform::Input::Queue(platform::InputEvent::FingerDown(0, {350, 650}));
    RunFrames(1);
    click->OnMouseDown();
    EXPECT_EQ(raised, 0);
    click->needCheck = false;
    click->OnMouseDown();
    EXPECT_EQ(raised, 1);
    click->needCheck = true;
    platform::Input::Queue(platform::InputEvent::FingerMove(0, {10, 10}));
    RunFrames(1);
    click->OnMouseDown();
    EXPECT_EQ(raised, 2);
    // Input is reached through static calls, so the finger still down is cleared before the test
    // ends.
    platform::Input::Clear();
}

class ButtonScales : public Pointers {
protected:
    void SetUp() override {
        Pointers::SetUp();
        button = target->AddComponent<platform::Button>();
        scale = target->AddComponent<ui::ButtonScale>();
    }
    float ScaleNow() const { return target->transform().localScale().x; }

    platform::Button* button = nullptr;
    ui::ButtonScale* scale = nullptr;
};

TEST_F(ButtonScales, APressShrinksTheButtonAndTheReleaseBringsItBack) {
    MouseDown({350, 650});
    // Caught midway, the scale must lie between both ends, which shows that it glides and does not
    // jump. After 0.12 s in all it has settled at 0.8.
    RunSeconds(0.05);
    EXPECT_GT(ScaleNow(), 0.8f);
    EXPECT_LT(ScaleNow(), 1.0f);
    RunSeconds(0.07);
    EXPECT_FLOAT_EQ(ScaleNow(), 0.8f);
    MouseUp();
    RunSeconds(0.12);
    EXPECT_FLOAT_EQ(ScaleNow(), 1.0f);
}

TEST_F(ButtonScales, HoverGrowsTheButtonExceptWhileItIsPressed) {
    scale->showHover = true;
    scale->hoverScale = glm::vec3(1.2f);
    MouseMove({350, 650});
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(ScaleNow(), 1.2f);
    MouseDown({350, 650});
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(ScaleNow(), 0.8f);
    // Hover changes during a press must not start a scaling of their own, or the button would grow
    // under the finger.
    scale->OnHover(false);
    scale->OnHover(true);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(ScaleNow(), 0.8f);
    MouseUp();  // the pressed button is the selected one: back to its hover size
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(ScaleNow(), 1.2f);
}

TEST_F(ButtonScales, ADisabledButtonDoesNotShrink) {
    button->SetInteractable(false);
    MouseDown({350, 650});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleNow(), 1.0f);
    EXPECT_FALSE(scale->showPressed);
}

TEST_F(ButtonScales, ARepeatingButtonPulsesToAbsoluteScalesAtMostEveryTenthOfASecond) {
    // Starting at 2.0 tells absolute from relative scales: a pulse relative to the start would go
    // down to 1.6 and return to 2.0, but 0.8 and 1.0 are expected.
    target->transform().SetLocalScale(glm::vec3(2.0f));
    scale->IsRepeating = true;
    RunFrames(1);
    MouseDown({350, 650});
    EXPECT_FLOAT_EQ(ScaleNow(), 2.0f);  // down does not scale a repeating button
    int pulses = 0;
    float smallest = 10.0f;
    for (int frame = 0; frame < 40; ++frame) {  // one second
        // canPulse is read before OnHold, so it counts the calls that may start a pulse. One
        // second at a tenth of a second or more apart allows ten at most; the lower bound of eight
        // leaves room for frame steps.
        if (scale->canPulse) ++pulses;
        scale->OnHold();
        RunFrames(1, 0.025);
        smallest = std::min(smallest, ScaleNow());
    }
    EXPECT_GE(pulses, 8);
    EXPECT_LE(pulses, 10);
    EXPECT_FLOAT_EQ(smallest, 0.8f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleNow(), 1.0f);
}

}  // namespace
