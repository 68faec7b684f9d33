/*
 * Drives the immediate-mode controls with a simulated pointer and keyboard and checks the answers
 * they return. A test hands Draw a content function that runs in each frame; Press, Move, Release
 * and Type step the frame themselves, while events put on Input::Queue wait for the next Frame.
 * Values such as a toggle's state or a scroll position live in the test's locals: the content
 * passes them in and stores the answer, so one frame's result feeds the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/gui/Gui.h"
#include "tests/platform/gui/GuiFixture.h"

namespace {

namespace gui = platform::gui;
using guitest::GuiFixture;

// A window at the top-left corner; its first control starts below the title, at about (8, 32).
const platform::Rect kWindow{0.0f, 0.0f, 400.0f, 300.0f};
// Lies inside a 40-unit-high first control, which spans about y 32 to 72, so tests that press here
// give their control that height.
constexpr glm::vec2 kFirstControl{100.0f, 50.0f};

class GuiControls : public GuiFixture {
protected:
    // Draws the content in the window, every frame.
    void InWindow(std::function<void()> content) {
        // The content is captured by copy because it runs in later frames, after this method has
        // returned. The tests' own lambdas capture locals by reference, so those locals must
        // outlive the last frame.
        Draw([content] {
            gui::Window(
                1, kWindow, [&](int) { content(); }, "Test");
        });
    }
};

TEST_F(GuiControls, AButtonAnswersTrueOnlyInTheFrameItIsReleasedOver) {
    std::vector<bool> answers;
    InWindow([&] { answers.push_back(gui::Button("Press", {.height = 40.0f})); });
    Frame();
    Press(kFirstControl);
    Frame();
    Release();
    Frame();
    // One answer per frame: Frame, Press, Frame, Release, Frame. Press and Release each add an
    // entry, so the single true belongs to the release.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(GuiControls, AButtonReleasedAwayFromItOrPressedElsewhereStaysFalse) {
    int clicks = 0;
    InWindow([&] { clicks += gui::Button("Press", {.height = 40.0f}) ? 1 : 0; });
    Frame();
    // A click needs both ends on the button. The first gesture starts on it and ends at y 250, the
    // second does the reverse, and neither may count.
    Press(kFirstControl);
    Move({100.0f, 250.0f});
    Release();
    Press({100.0f, 250.0f});
    Move(kFirstControl);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiControls, ARepeatButtonAnswersTrueInEveryFrameWhileHeld) {
    std::vector<bool> answers;
    InWindow([&] { answers.push_back(gui::RepeatButton("-", {.height = 40.0f})); });
    Frame();
    Press(kFirstControl);
    Frame();
    Frame();
    Release();
    Frame();
    // True from the frame of the press through the two held frames, and false already in the frame
    // of the release, the opposite of a plain button.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, false, false}));
}

TEST_F(GuiControls, AToggleFlipsOnEachClick) {
    bool value = false;
    std::vector<bool> seen;
    InWindow([&] {
        value = gui::Toggle(value, "Lock Scroll", {.height = 40.0f});
        seen.push_back(value);
    });
    Frame();
    Press({20.0f, 50.0f});
    Release();
    EXPECT_TRUE(value);
    Press({20.0f, 50.0f});
    Release();
    EXPECT_FALSE(value);
    // The press frames repeat the old value and the release frames change it: first frame false,
    // press false, release true, press true, release false.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(GuiControls, ASliderFollowsADragOfItsThumb) {
    float value = 0.0f;
    InWindow([&] { value = gui::HorizontalSlider(value, 0.0f, 100.0f, {.height = 40.0f}); });
    Frame();
    Press({12.0f, 50.0f});
    EXPECT_NEAR(value, 0.0f, 2.0f);
    // The track runs over the window's content, about x 8 to 392, so x 200 is (200 - 8) / 384, or
    // half the range. The tolerance leaves room for the thumb's own width.
    Move({200.0f, 50.0f});
    EXPECT_NEAR(value, 50.0f, 5.0f);
    Move({380.0f, 60.0f});
    // The pointer is now outside the window and below the middle of the track, yet the drag goes
    // on and the value stops at its maximum.
    Move({600.0f, 60.0f});
    EXPECT_FLOAT_EQ(value, 100.0f);
    Release();
    // After the release a plain move must leave the value alone, though the pointer passes over
    // the slider again.
    Move({100.0f, 50.0f});
    EXPECT_FLOAT_EQ(value, 100.0f);
}

TEST_F(GuiControls, ATextFieldTakesTypedTextOnceClickedIntoAndBackspaceRemoves) {
    std::string text = "1";
    InWindow([&] { text = gui::TextField(text, {.height = 40.0f}); });
    Frame();
    Type("9");
    EXPECT_EQ(text, "1") << "typing goes nowhere until the field is clicked";
    // Clicking far to the right of the short text puts the caret behind the "1", so the typed
    // digits are appended rather than inserted before it.
    Press({380.0f, 50.0f});
    Release();
    Type("23");
    EXPECT_EQ(text, "123");
    Type("\b");
    EXPECT_EQ(text, "12");
    // This character takes several bytes in UTF-8, and it must arrive whole.
    Type("关");
    EXPECT_EQ(text, "12关");
}

TEST_F(GuiControls, AToolbarAnswersThePressedIndexElseTheSelectedOne) {
    int selected = 2;
    std::vector<int> answers;
    InWindow([&] {
        selected = gui::Toolbar(selected, {"A", "B", "C", "D"}, {.height = 40.0f});
        answers.push_back(selected);
    });
    Frame();
    // Four buttons share the 384 units of the row: the second spans about 104 to 200.
    Press({150.0f, 50.0f});
    Release();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(answers.front(), 2);
}

TEST_F(GuiControls, ASelectionGridLaysTheButtonsOutInRows) {
    int selected = 0;
    InWindow([&] {
        selected = gui::SelectionGrid(selected, {"A", "B", "C", "D", "E"}, 3, {.height = 40.0f});
    });
    Frame();
    // Second row (below 76), first column.
    Press({40.0f, 95.0f});
    Release();
    // Indices run along the rows: with 3 columns, row 1 and column 0 give 1 * 3 + 0 = 3, the "D".
    EXPECT_EQ(selected, 3);
}

TEST_F(GuiControls, ControlsInARowShareItsWidth) {
    std::vector<bool> clicks(3, false);
    InWindow([&] {
        gui::BeginHorizontal();
        gui::Label("Width:", {.width = 60.0f});
        for (int i = 0; i < 2; ++i)
            if (gui::Button(i == 0 ? "L" : "R", {.height = 40.0f}))
                clicks[static_cast<std::size_t>(i)] = true;
        gui::EndHorizontal();
    });
    Frame();
    Frame();
    // After the 60-unit label the two buttons share the rest: the right one ends at the window's edge.
    Press({370.0f, 50.0f});
    Release();
    EXPECT_EQ(clicks, (std::vector<bool>{false, true, false}));
}

TEST_F(GuiControls, AWindowDraggedByItsAreaMovesAndAnswersItsNewRectangle) {
    platform::Rect rect{50.0f, 60.0f, 200.0f, 150.0f};
    int pressed = 0;
    Draw([&] {
        // The window keeps its place through this assignment: it takes the rectangle in and
        // answers the moved one.
        rect = gui::Window(
            7, rect,
            [&](int) {
                // The huge width makes the whole top strip a handle whatever the window's width;
                // only the 30-unit height limits it, which keeps the button below out of it.
                gui::DragWindow({0.0f, 0.0f, 1e30f, 30.0f});
                pressed += gui::Button("Inside", {.height = 40.0f}) ? 1 : 0;
            },
            "<b>帧率</b>");
    });
    Frame();
    Press({100.0f, 70.0f});
    // This step already leaves the strip, which spanned y 60 to 90, so the drag must hold on to
    // the window once begun. In all the pointer goes from (100, 70) to (140, 160), a shift of (40,
    // 90), which takes the corner from (50, 60) to (90, 150).
    Move({120.0f, 100.0f});
    Move({140.0f, 160.0f});
    Release();
    EXPECT_FLOAT_EQ(rect.x, 90.0f);
    EXPECT_FLOAT_EQ(rect.y, 150.0f);
    EXPECT_FLOAT_EQ(rect.width, 200.0f);
    // The moved window's button is under the pointer where it now is.
    Press({rect.x + 50.0f, rect.y + 50.0f});
    Release();
    EXPECT_EQ(pressed, 1);
}

TEST_F(GuiControls, AScrollViewScrollsByADragAndClampsToItsContent) {
    glm::vec2 position{0.0f};
    int clicks = 0;
    InWindow([&] {
        position = gui::BeginScrollView(position, {.height = 200.0f});
        for (int i = 0; i < 40; ++i) clicks += gui::Button("Row " + std::to_string(i)) ? 1 : 0;
        gui::EndScrollView();
    });
    Frame();
    Frame();
    Press({100.0f, 180.0f});
    // Five moves of 20 units take the pointer from y 180 to 80. Dragging up by 100 scrolls down by
    // the same 100.
    for (int y = 160; y >= 80; y -= 20) Move({100.0f, static_cast<float>(y)});
    Release();
    EXPECT_FLOAT_EQ(position.y, 100.0f);
    EXPECT_EQ(clicks, 0) << "a drag that began on a button is no click";
    // Any position beyond the content is accepted and clamped while drawing, so a huge number
    // serves as "scroll to the end".
    position.y = 1e38f;  // the end
    Frame();
    Frame();
    const float end = position.y;
    EXPECT_GT(end, 500.0f);
    EXPECT_LT(end, 1000.0f);
    Press({100.0f, 100.0f});
    Move({100.0f, 60.0f});
    Release();
    EXPECT_FLOAT_EQ(position.y, end) << "no further than the end";
}

TEST_F(GuiControls, TheScaleMapsGuiUnitsToPixels) {
    gui::SetScale(2.0f);
    int clicks = 0;
    InWindow([&] { clicks += gui::Button("Press", {.height = 40.0f}) ? 1 : 0; });
    Frame();
    // At scale 2 the 720-pixel-wide screen measures 360 units.
    EXPECT_FLOAT_EQ(gui::screenWidth(), 360.0f);
    Press(kFirstControl);  // the fixture turns units into pixels with the scale
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiControls, CallsOutsideOnGuiDrawNothingAndAnswerTheirDefaults) {
    // No content was handed to Draw and no frame runs, so each control has to give back the value
    // passed in, and a button answers false.
    EXPECT_FALSE(gui::Button("Press"));
    EXPECT_TRUE(gui::Toggle(true, "On"));
    EXPECT_EQ(gui::TextField("kept"), "kept");
    EXPECT_FLOAT_EQ(gui::HorizontalSlider(3.0f, 0.0f, 10.0f), 3.0f);
    const platform::Rect rect{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(gui::Window(
                  1, rect, [](int) {}, "W"),
              rect);
}

TEST_F(GuiControls, UnbalancedGroupsAreClosedAndAFailingWindowEndsTheFrameCleanly) {
    int frames = 0;
    Draw([&] {
        ++frames;
        // This group and the row after it are left open on purpose; the frame has to close them
        // itself.
        gui::BeginVertical({}, gui::GroupStyle::Box);
        gui::BeginHorizontal();
        gui::EndScrollView();  // nothing open: ignored
        gui::Window(
            2, kWindow,
            [](int) {
                gui::BeginScrollView({0.0f, 0.0f});
                // The exception leaves the window with its scroll view still open. It must be
                // caught and logged, and the content must run again in the next frame, hence the
                // count of 2.
                throw std::runtime_error("broken window");
            },
            "W");
    });
    Frame();
    Frame();
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Logged("broken window"));
}

TEST_F(GuiControls, AFingerTapClicksAButtonWhetherOrNotTouchesDriveTheMouse) {
    int clicks = 0;
    InWindow([&] { clicks += gui::Button("Press", {.height = 40.0f}) ? 1 : 0; });
    // Finger positions are in pixels counted from the bottom of the screen, so y is turned over:
    // on a screen 1280 high, 50 from the top becomes 1230.
    const glm::vec2 at{kFirstControl.x, static_cast<float>(platform::Screen::height()) - kFirstControl.y};
    for (bool simulated : {true, false}) {
        platform::Input::SetSimulateMouseWithTouches(simulated);
        Frame();
        platform::Input::Queue(platform::InputEvent::FingerDown(0, at));
        // Down and up get a frame each, so the button sees a press and then a release. One tap per
        // mode makes 2 clicks; a tap counted as both touch and mouse would give more.
        Frame();
        platform::Input::Queue(platform::InputEvent::FingerUp(0, at));
        Frame();
        Frame();
    }
    // The setting is shared by the whole process, so it is put back for the tests that follow.
    platform::Input::SetSimulateMouseWithTouches(true);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuiControls, TheWheelScrollsTheScrollViewUnderThePointer) {
    glm::vec2 position{0.0f};
    InWindow([&] {
        position = gui::BeginScrollView(position, {.height = 200.0f});
        for (int i = 0; i < 40; ++i) gui::Label("Line " + std::to_string(i));
        gui::EndScrollView();
    });
    Frame();
    // The wheel event carries no position; the pointer has to rest over the view first for the
    // view to receive it. A negative y scrolls towards the end.
    Move({100.0f, 100.0f});
    platform::Input::Queue(platform::InputEvent::Wheel({0.0f, -2.0f}));
    Frame();
    Frame();
    EXPECT_GT(position.y, 0.0f);
}

TEST_F(GuiControls, TheClipboardKeepsWhatWasPutOnIt) {
    gui::SetClipboard("message\n\ntrace");
    EXPECT_EQ(gui::clipboard(), "message\n\ntrace");
}

}  // namespace
