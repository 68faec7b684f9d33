/*
 * Drives one button with raw finger and mouse events and checks the clicks that come out. The
 * fixture attaches the input layer to the world and makes EngineUIInput the event system's source.
 * A test then queues events and runs frames, with press and release in separate frames, and the
 * button's listener fills `clicks`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EngineUIInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;

// The UI fed by the engine's input, as the executable wires it: raw events queued for the input step.
class EngineInputUI : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Input::Attach(World::Get());
        // Set before the EventSystem component is added, so that the source is in place when it
        // starts. The default is static and outlives the test, hence the reset to null in
        // TearDown.
        EventSystem::SetDefaultInput(std::make_shared<EngineUIInput>());
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = MakeCanvas();
        canvas->gameObject().AddComponent<GraphicRaycaster>();
        // With corner anchors and a zero pivot the button spans x 260 to 460 and y 590 to 690:
        // (300, 640) hits it, (100, 100) misses.
        RectTransform* rect =
            MakeRect("Play", &canvas->transform(), {0, 0}, {0, 0}, {200, 100}, {260, 590}, {0, 0});
        rect->gameObject().AddComponent<Image>();
        button = rect->gameObject().AddComponent<Button>();
        button->onClick().Add([this] { clicks.push_back(Time::frameCount()); });
    }
    void TearDown() override {
        EventSystem::SetDefaultInput(nullptr);
        Input::Clear();
        UiFixture::TearDown();
    }

    Button* button = nullptr;
    std::vector<int> clicks;
};

TEST_F(EngineInputUI, AFingerTapOnAButtonClicksItOnce) {
    Input::Queue(InputEvent::FingerDown(0, {300, 640}));
    RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    Input::Queue(InputEvent::FingerUp(0));
    RunFrames(3);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EngineInputUI, AMouseClickOnAButtonClicksItAndOneBesideItDoesNot) {
    Input::Queue(InputEvent::MouseMove({300, 640}));
    Input::Queue(InputEvent::MouseDown(0, {300, 640}));
    RunFrames(1);
    Input::Queue(InputEvent::MouseUp(0, {300, 640}));
    RunFrames(2);
    EXPECT_EQ(clicks.size(), 1u);

    Input::Queue(InputEvent::MouseDown(0, {100, 100}));
    RunFrames(1);
    Input::Queue(InputEvent::MouseUp(0, {100, 100}));
    RunFrames(2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EngineInputUI, TouchesReportTheirPhasesToTheEventSystem) {
    // A second reader of the same static Input state, asked directly without going through the
    // event system.
    EngineUIInput input;
    Input::Queue(InputEvent::FingerDown(3, {10, 20}));
    RunFrames(1);
    auto touches = input.touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_EQ(touches[0].position, glm::vec2(10, 20));
    EXPECT_TRUE(touches[0].began);
    EXPECT_FALSE(touches[0].ended);
    // A cancelled finger reports ended as well as cancelled, so code that checks just for ended
    // still lets go of it.
    Input::Queue(InputEvent::FingerCancel(3));
    RunFrames(1);
    touches = input.touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_FALSE(touches[0].began);
    EXPECT_TRUE(touches[0].ended);
    EXPECT_TRUE(touches[0].cancelled);
}

}  // namespace
