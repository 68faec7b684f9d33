/*
 * Sets different screen sizes, runs a frame and checks the orthographic size that ScreenFitCamera
 * gives a camera starting at 5.
 */
#include <gtest/gtest.h>

#include "game/ScreenFitCamera.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class ScreenFitCameraTest : public testing_support::HeadlessWorld {
protected:
    // The screen size is global, so the design size is restored for the tests that follow.
    void TearDown() override {
        platform::Screen::SetSize(platform::Screen::kDesignWidth, platform::Screen::kDesignHeight);
        HeadlessWorld::TearDown();
    }
};

TEST_F(ScreenFitCameraTest, ANarrowScreenWidensTheCameraUntilTheDesignWidthFits) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // Half the visible width is size × width / height. The narrow screens both come to 3.6: 6.4 ×
    // 720 / 1280 and 8.0 × 720 / 1600. A square screen already shows 5.0 at size 5, so it keeps
    // its size, as does the wide one.
    for (const Case& c :
         {Case{720, 1280, 6.4f}, Case{720, 1600, 8.0f}, Case{1280, 720, 5.0f}, Case{1000, 1000, 5.0f}}) {
        platform::Screen::SetSize(c.width, c.height);
        auto* object = platform::SceneObject::Create("camera");
        auto* camera = object->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        object->AddComponent<game::ScreenFitCamera>();
        RunFrames(1);
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f) << c.width << "x" << c.height;
        platform::DestroyImmediate(object);
    }
}

}  // namespace
