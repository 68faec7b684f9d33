/*
 * Drives each control through simulated mouse, key and text input, then checks its state and the
 * events it raises. ControlTest supplies the canvas and the click and drag gestures; the slider,
 * scroll, input field and dropdown fixtures derive from it, build the child rectangles their
 * control needs and record its callbacks in vectors. Points are screen pixels from the lower-left
 * corner and match canvas units here. Fixtures and tests clear those vectors once setup is done
 * where only later events should count.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/PointerFixture.h"

namespace {

using namespace platform;
using uitest::PointerFixture;

class ControlTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        canvas = MakeInteractiveCanvas();
    }
    void Click(glm::vec2 at) {
        MouseDown(at);
        MouseUp();
    }
    // Moves in equal steps, because a drag starts only at the first move past the threshold and
    // the content follows from that point. From y 20 to 120 in four steps, the pointer stops at
    // 45, 70, 95 and 120.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        MouseDown(from);
        for (int i = 1; i <= steps; ++i) MouseMove(from + (to - from) * (static_cast<float>(i) / steps));
        MouseUp();
    }
    // Puts the control on an object that already has an Image, which gives it an area to be hit
    // and, for a button, the graphic it tints.
    template <class T>
    T* Control(const std::string& name, float x, float y, float w, float h) {
        Image* image = MakeImage(name, canvas->rectTransform(), x, y, w, h);
        return image->gameObject().AddComponent<T>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(ControlTest, ButtonClicksOnlyWhileInteractable) {
    auto* button = Control<Button>("Button", 0, 0, 100, 50);
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    button->onClick().Add([&] { clicks += 10; });
    Click({50, 25});
    // Both listeners ran once: 1 + 10.
    EXPECT_EQ(clicks, 11);
    button->SetInteractable(false);
    Click({50, 25});
    EXPECT_EQ(clicks, 11);
    button->SetInteractable(true);
    // The button itself is interactable again, so only the group on its parent canvas can block
    // this click.
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click({50, 25});
    EXPECT_EQ(clicks, 11);
    group->SetInteractable(true);
    // With everything interactable again, the count can stay at 11 only because button 1 does not
    // click.
    input->PressMouse(1);
    input->MoveMouse({50, 25});
    Frame();
    input->ReleaseMouse(1);
    Frame();
    EXPECT_EQ(clicks, 11);
}

// The submit key clicks the selected button only: not one that is not selected, not a disabled one, not while
// the event system sends no navigation events.
TEST_F(ControlTest, TheSubmitKeyClicksTheSelectedButton) {
    auto* button = Control<Button>("Button", 0, 0, 100, 50);
    auto* other = Control<Button>("Other", 200, 0, 100, 50);
    int clicks = 0;
    int otherClicks = 0;
    button->onClick().Add([&] { ++clicks; });
    other->onClick().Add([&] { ++otherClicks; });
    input->Submit();
    Frame();
    EXPECT_EQ(clicks, 0) << "nothing is selected";
    eventSystem->SetSelectedGameObject(&button->gameObject());
    input->Submit();
    Frame();
    // A second frame without a new key press must not click again.
    Frame();
    EXPECT_EQ(clicks, 1) << "once per press of the key";
    EXPECT_EQ(otherClicks, 0);
    eventSystem->SetSendNavigationEvents(false);
    input->Submit();
    Frame();
    EXPECT_EQ(clicks, 1);
    eventSystem->SetSendNavigationEvents(true);
    button->SetInteractable(false);
    input->Submit();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, ButtonTintsItsTargetGraphicByState) {
    auto* button = Control<Button>("Button", 0, 0, 100, 50);
    ColorBlock colours;
    colours.highlightedColor = {1, 1, 0, 1};
    colours.pressedColor = {1, 0, 0, 1};
    colours.disabledColor = {0, 0, 0, 0.5f};
    // The 0.2 second waits below outlast this fade, so the colours checked after them are final.
    colours.fadeDuration = 0.1f;
    button->SetColors(colours);
    Graphic* graphic = button->targetGraphic();
    ASSERT_TRUE(graphic);
    MouseMove({50, 25});
    RunSeconds(0.2);
    EXPECT_EQ(graphic->rendererColor(), (Color{1, 1, 0, 1}));
    MouseDown({50, 25});
    RunSeconds(0.2);
    EXPECT_EQ(graphic->rendererColor(), (Color{1, 0, 0, 1}));
    MouseUp();
    // A fade is under way: halfway between pressed and highlighted.
    RunSeconds(0.05);
    // Green goes from 0 when pressed to 1 when highlighted, so about half the fade leaves it near
    // 0.5; the wide bounds allow for whole frames.
    EXPECT_GT(graphic->rendererColor().g, 0.2f);
    EXPECT_LT(graphic->rendererColor().g, 0.8f);
    // A group that is not interactable puts the button in its disabled colour, just as disabling
    // the button would.
    canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    RunSeconds(0.2);
    EXPECT_EQ(graphic->rendererColor(), (Color{0, 0, 0, 0.5f}));
}

TEST_F(ControlTest, TogglesInAGroupAreExclusive) {
    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = Control<Toggle>("T" + std::to_string(i), 100.0f * i, 0, 90, 50);
        // A new toggle is on, as ToggleFadesItsCheckMark shows, so each is switched off before it
        // joins the group. That leaves the choice of the first one to the group's start.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        t->onValueChanged().Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();  // the group's start turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    changes.clear();
    Click({150, 25});
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    changes.clear();
    Click({150, 25});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    // With switching off allowed, a click on the toggle that is on leaves the group with none.
    group->SetAllowSwitchOff(true);
    Click({150, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
    group->SetAllowSwitchOff(false);
    toggles[2]->SetIsOn(true);
    // Turning all off works even while switching off is not allowed, and leaves that setting as it
    // was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(ControlTest, ToggleFadesItsCheckMark) {
    auto* toggle = Control<Toggle>("Toggle", 0, 0, 50, 50);
    Image* check = MakeImage("Check", &toggle->transform(), 0, 0, 50, 50);
    // The mark covers the whole toggle, so it is kept out of hit testing and the click lands on
    // the toggle's own image.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    EXPECT_EQ(check->rendererColor().a, 1.0f);
    Click({25, 25});
    EXPECT_FALSE(toggle->isOn());
    // The toggle's state changes with the click, but the mark's alpha reaches 0 only after a fade.
    RunSeconds(0.2);
    EXPECT_EQ(check->rendererColor().a, 0.0f);
}

// Records the values the slider reports. Value 0 lies at x 100 and value 1 at x 300, so with the
// default range a pixel is worth 1/200.
class SliderTest : public ControlTest {
protected:
    // A 200-wide slider from x 100; its handle area and fill area fill it.
    void SetUp() override {
        ControlTest::SetUp();
        slider = Control<Slider>("Slider", 100, 0, 200, 40);
        RectTransform* fillArea = MakeRect("Fill Area", &slider->transform(), {0, 0}, {1, 1}, {0, 0});
        fill = MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {0, 0});
        RectTransform* handleArea = MakeRect("Handle Area", &slider->transform(), {0, 0}, {1, 1}, {0, 0});
        // The anchors pin the handle to a single x that the slider moves; the handle is 10 wide, 5
        // to each side of it.
        handle = MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {10, 0});
        handle->gameObject().AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged().Add([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, APressJumpsThereAndADragFollows) {
    // At value 0 the handle ends at x 105, so this press is on the bare track and jumps to (150 -
    // 100) / 200 = 0.25.
    MouseDown({150, 20});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    MouseMove({250, 20});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // Far past the right end at x 300, so the value stops at the maximum.
    MouseMove({500, 20});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    MouseUp();
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, WholeNumbersAndReversedDirection) {
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    values.clear();
    MouseDown({150, 20});  // a quarter from the left is three quarters from the right
    // Three quarters of 10 is 7.5, which rounds to 8. The fill grows from the right, so its left
    // anchor is 1 - 0.8 = 0.2.
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.2f);
    MouseUp();
    // Rounds to a whole number like other values, but the listener is not called: values still
    // holds just the 8.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(values, (std::vector<float>{8.0f}));
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotMoveIt) {
    slider->SetValue(0.5f);
    values.clear();
    // Moves the handle's rectangle to its new place, centred on x 200, before the press is tested
    // against it.
    Canvas::ForceUpdateCanvases();
    MouseDown({203, 20});  // on the handle, 3 px right of its centre
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The 3 pixel offset of the grab is kept throughout the drag: 253 - 3 = 250, and (250 - 100) /
    // 200 = 0.75.
    MouseMove({253, 20});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

// Records the positions the view reports. The content is 300 high in a 100 high view, so it can
// travel 200: an anchored y of 0 shows its top, normalised position 1, and 200 its bottom,
// position 0.
class ScrollTest : public ControlTest {
protected:
    // A 100 x 100 view at (0, 0) with a 100 x 300 content hung from its top.
    void SetUp() override {
        ControlTest::SetUp();
        scroll = Control<ScrollRect>("Scroll", 0, 0, 100, 100);
        scroll->SetHorizontal(false);
        content = MakeRect("Content", &scroll->transform(), {0, 1}, {1, 1}, {0, 300}, {0, 0}, {0.5f, 1});
        scroll->SetContent(content);
        scroll->onValueChanged().Add([this](glm::vec2 p) { positions.push_back(p); });
        // Lets the view settle, so that positions then holds just what the test causes.
        Frame();
        positions.clear();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndReportsThePosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Without this the content would glide on after the release and the exact distances below
    // would not hold.
    scroll->SetInertia(false);
    Drag({50, 20}, {50, 120});
    // The drag starts at the first step past the threshold (y 45): the content follows from there.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 75.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 75.0f / 200.0f, 1e-4f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 1.0f - 75.0f / 200.0f, 1e-4f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // The first step is at y 107.5, so the pointer pulls the content 292.5 further, beyond the 200
    // it can travel.
    Drag({50, 10}, {50, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterAnOverDrag) {
    scroll->SetInertia(false);
    Drag({50, 90}, {50, 5});  // pulled down past its top
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    // 85 is the pointer's whole way from y 90 to 5.
    EXPECT_GT(content->anchoredPosition().y, -85.0f);  // the rubber band gives less than the pointer moved
    RunSeconds(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(ScrollTest, InertiaGlidesOnAndSlowsDown) {
    MouseDown({50, 20});
    // Five steps of 10 pixels, well within the 200 of travel, so neither end of the content
    // affects the glide.
    for (int i = 1; i <= 5; ++i) MouseMove({50, 20 + 10.0f * i});
    input->ReleaseMouse();
    // One frame after the release gives the position and speed that the later frames are compared
    // with.
    Frame();
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    RunFrames(5);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, speed);
}

TEST_F(ScrollTest, TheWheelAndTheNormalisedPositionMoveIt) {
    // The wheel acts on what is under the pointer, so the pointer goes over the view first.
    // Scrolling by -20 moves the content up 20, towards its end.
    input->MoveMouse({50, 50});
    input->Scroll({0, -20});
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 20.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    // A quarter up from the bottom: (1 - 0.25) * 200 = 150. The setters place the content at once,
    // without a frame.
    scroll->SetNormalizedPosition({0.0f, 0.25f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150.0f);
}

// A field with a text label and a placeholder. Each call of onValueChanged and onEndEdit is kept
// in order, so tests can check how often they fire as well as what they pass.
class InputFieldTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        field = Control<InputField>("Field", 0, 0, 200, 40);
        RectTransform* labelRect = MakeRect("Text", &field->transform(), {0, 0}, {1, 1}, {0, 0});
        label = labelRect->gameObject().AddComponent<Text>();
        RectTransform* hintRect = MakeRect("Placeholder", &field->transform(), {0, 0}, {1, 1}, {0, 0});
        hint = hintRect->gameObject().AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().Add([this](const std::string& t) { ended.push_back(t); });
    }
    void TypeFrame(const std::string& typed) {
        input->Type(typed);
        Frame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingAfterAClickEditsAndReturnEnds) {
    EXPECT_TRUE(hint->enabled());
    // Nothing has the focus yet, so the text is dropped.
    TypeFrame("ignored");
    EXPECT_EQ(field->text(), "");
    Click({100, 20});
    EXPECT_TRUE(field->isFocused());
    TypeFrame("héllo");
    // The backspace removes one whole character, not one byte of its UTF-8 form.
    TypeFrame(" 世界\b");
    EXPECT_EQ(field->text(), "héllo 世");
    EXPECT_EQ(label->text(), "héllo 世");
    EXPECT_FALSE(hint->enabled());
    TypeFrame("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"héllo 世"}));
    // One report for each frame that changed the text, not one for each character; the return key
    // that ended the edit adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héllo 世"}));
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterWhatIsTyped) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    Click({100, 20});
    // The letter and the point are dropped and do not count towards the limit, so -, 1, 2 and 3
    // fill the four places and 4 and 5 are cut off.
    TypeFrame("-1a2.345");
    EXPECT_EQ(field->text(), "-123");
    // Changing the type filters the text already there: the minus sign goes. The label shows
    // asterisks while text() keeps the digits.
    field->SetContentType(InputField::ContentType::Pin);
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(label->text(), "***");
    // The limit holds for text set by code as well as for typed text.
    field->SetText("98765");
    EXPECT_EQ(field->text(), "9876");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    Click({100, 20});
    TypeFrame("abc");
    // Well outside the 200 x 40 field, with no other control there: losing the focus is enough to
    // end the edit and report it.
    Click({500, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

class DropdownTest : public ControlTest {
protected:
    // A dropdown at (0, 400) whose template hangs below it with one 30-high item.
    void SetUp() override {
        ControlTest::SetUp();
        dropdown = Control<Dropdown>("Dropdown", 0, 400, 200, 40);
        RectTransform* caption = MakeRect("Label", &dropdown->transform(), {0, 0}, {1, 1}, {0, 0});
        dropdown->SetCaptionText(caption->gameObject().AddComponent<Text>());
        RectTransform* templ =
            MakeRect("Template", &dropdown->transform(), {0, 0}, {1, 0}, {0, 150}, {0, 0}, {0.5f, 1});
        templ->gameObject().AddComponent<Image>();
        RectTransform* content = MakeRect("Content", templ, {0, 1}, {1, 1}, {0, 30}, {0, 0}, {0.5f, 1});
        // The pivot is the middle of the row, so -15 puts the top of the 30-high item at the top
        // of the content.
        RectTransform* item = MakeRect("Item", content, {0, 1}, {1, 1}, {0, 30}, {0, -15}, {0.5f, 0.5f});
        item->gameObject().AddComponent<Image>();
        item->gameObject().AddComponent<Toggle>();
        RectTransform* itemLabel = MakeRect("Item Label", item, {0, 0}, {1, 1}, {0, 0});
        dropdown->SetItemText(itemLabel->gameObject().AddComponent<Text>());
        dropdown->SetTemplate(templ);
        // The template is only a pattern for the list, so it stays hidden.
        templ->gameObject().SetActive(false);
        dropdown->AddOptions({"Easy", "Normal", "Hard"});
        // Added after the options, so values holds only later changes.
        dropdown->onValueChanged().Add([this](int v) { values.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndClosesTheList) {
    EXPECT_EQ(dropdown->captionText()->text(), "Easy");
    Click({100, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = SceneObject::Find("Dropdown List");
    ASSERT_TRUE(list);
    // The open list is an object of its own, with items named by index and option text.
    EXPECT_TRUE(list->transform().Find("Content/Item 2: Hard"));
    // The third item: 30 high rows from the dropdown's bottom edge down.
    Click({100, 400 - 75});
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    EXPECT_FALSE(dropdown->IsExpanded());
    // The dropdown counts as closed straight away; the check that the list object is gone comes a
    // frame later.
    Frame();
    EXPECT_FALSE(SceneObject::Find("Dropdown List"));
}

TEST_F(DropdownTest, TheBlockerClosesTheListWithoutAChoice) {
    Click({100, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Far from both the dropdown and its list: the click only closes the list and reports no
    // value.
    Click({600, 1000});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ValueIsClampedAndClearingResetsIt) {
    // Three options make 2 the highest index.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText()->text(), "");
    // The clamped value is reported once; the reset to 0 by ClearOptions is silent.
    EXPECT_EQ(values, (std::vector<int>{2}));
}

}  // namespace
