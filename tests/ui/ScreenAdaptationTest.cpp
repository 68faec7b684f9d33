/*
 * Checks how canvases, notch insets and cameras follow the size and shape of the screen. The tests
 * set a screen size, add the component in question and read the result from it or from the static
 * AppSetting values. Tables of cases put sizes on both sides of each limit. Screen and AppSetting
 * are shared by all tests, so the fixture puts them back after every one.
 */
#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/AdaptiveBangs.h"
#include "ui/CameraAdjust.h"
#include "ui/CanvasAdaptive.h"

namespace {

using framework::AppSetting;
using platform::RatioFitter;
using platform::Screen;

class ScreenAdaptation : public uitest::UiFixture {
protected:
    void TearDown() override {
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        AppSetting::Reset();
        // This static outlasts the components, so a value left here would reach the next test.
        ui::AdaptiveBangs::currScreenRote = 0.0f;
        UiFixture::TearDown();
    }

    // The screen size and the reference resolution must be in place before CanvasAdaptive is
    // added: callers read the result at once, without running a frame, so it is worked out as the
    // component is created.
    ui::CanvasAdaptive* Adapt(glm::vec2 design, glm::ivec2 screen) {
        Screen::SetSize(screen.x, screen.y);
        platform::Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->gameObject().AddComponent<platform::CanvasScaler>();
        scaler->SetReferenceResolution(design);
        return canvas->gameObject().AddComponent<ui::CanvasAdaptive>();
    }
};

struct AdaptCase {
    glm::vec2 design;
    glm::ivec2 screen;
    float weight;
    RatioFitter::RatioMode mode;
};

// A design of 720x1280 has a width-to-height ratio of 0.5625. A screen of 1536x2048 has 0.75,
// which is wider, so the height drives with weight 1; 1080x2340 has about 0.46 and leaves the
// width in charge. In landscape the width drives even at 2048x1536.
TEST_F(ScreenAdaptation, TheWidthDrivesUnlessAPortraitDesignMeetsARelativelyWiderScreen) {
    const AdaptCase cases[] = {
        {{720, 1280}, {1080, 1920}, 0.0f, RatioFitter::RatioMode::WidthControlsHeight},  // 0.5625
        {{720, 1280}, {1536, 2048}, 1.0f, RatioFitter::RatioMode::HeightControlsWidth},  // a tablet
        {{720, 1280}, {1080, 2340}, 0.0f, RatioFitter::RatioMode::WidthControlsHeight},
        {{1280, 720}, {2048, 1536}, 0.0f, RatioFitter::RatioMode::WidthControlsHeight},  // landscape
        {{1280, 720}, {1920, 1080}, 0.0f, RatioFitter::RatioMode::WidthControlsHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        ui::CanvasAdaptive* adaptive = Adapt(c.design, c.screen);
        EXPECT_EQ(AppSetting::IsPortrait, c.design.x < c.design.y);
        EXPECT_FLOAT_EQ(adaptive->canvas->matchWidthOrHeight(), c.weight);
        EXPECT_EQ(adaptive->aspect->ratioMode(), c.mode);
        EXPECT_FLOAT_EQ(adaptive->aspect->ratio(), static_cast<float>(c.screen.x) / c.screen.y);
        EXPECT_FLOAT_EQ(adaptive->AspectWhRatio, static_cast<float>(c.screen.x) / c.screen.y);
    }
}

TEST_F(ScreenAdaptation, ARotationIsFollowedAndTheDesignIsLoggedASecondLater) {
    ui::CanvasAdaptive* adaptive = Adapt({720, 1280}, {1080, 1920});
    adaptive->isHeightCtrWidthFixedWidth = false;  // copied at creation only
    EXPECT_TRUE(AppSetting::isHeightCtrWidthFixedWidth);
    // The change is noticed within one frame and the layout follows, while the log line waits. It
    // must be absent after that frame and present 1.1 s later, with the new screen size in it.
    Screen::SetSize(1536, 2048);
    RunFrames(1);
    EXPECT_FLOAT_EQ(adaptive->canvas->matchWidthOrHeight(), 1.0f);
    EXPECT_FALSE(Logged("DesignResolutionInfo"));
    RunSeconds(1.1);
    EXPECT_TRUE(
        Logged("DesignResolutionInfo:{designWidth=720, designHeight=1280 , scaleX=0，scaleY=0，"
               "scaleWidth=1536, scaleHeight=2048}"));
}

struct NotchCase {
    glm::ivec2 screen;
    bool portrait;
    float inset;
};

// The long side is divided by the short one, whichever way the screen is held: 2340 / 1080 is
// about 2.17 and gets the inset, 2160 / 1080 is exactly 2 and does not. The inset is logged even
// when it is 0.
TEST_F(ScreenAdaptation, ScreensLongerThanTwoToOneGetTheNotchInset) {
    const NotchCase cases[] = {
        {{1080, 2340}, true, 85.0f},
        {{1080, 2160}, true, 0.0f},  // exactly 2.0
        {{2340, 1080}, false, 85.0f},
        {{1920, 1080}, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Screen::SetSize(c.screen.x, c.screen.y);
        // Set by hand, because no CanvasAdaptive is there to derive it from a design.
        AppSetting::IsPortrait = c.portrait;
        auto* rect = MakeRect("Panel", nullptr);
        rect->gameObject().AddComponent<ui::AdaptiveBangs>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(AppSetting::BangsPixel, c.inset);
        EXPECT_EQ(AppSetting::IsBangs, c.inset != 0.0f);
        EXPECT_TRUE(Logged("刘海屏适配高度:" + std::to_string(static_cast<int>(c.inset))));
    }
    EXPECT_TRUE(Logged("宽高比：2.166667"));
}

struct EdgeCase {
    bool portrait;
    bool doubleEnded;
    glm::vec2 offsetMin;
    glm::vec2 offsetMax;
};

// The inset of 85 moves an edge inwards: the top in portrait, the left in landscape. IsDoubleEnded
// moves the opposite edge as well. An inward move is positive in offsetMin and negative in
// offsetMax, hence 85 and -85.
TEST_F(ScreenAdaptation, ANotchedRectangleMovesTheEdgesItIsToldTo) {
    const EdgeCase cases[] = {
        {true, false, {0, 0}, {0, -85}},
        {true, true, {0, 85}, {0, -85}},
        {false, false, {85, 0}, {0, 0}},
        {false, true, {85, 0}, {-85, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.portrait << c.doubleEnded);
        AppSetting::IsPortrait = c.portrait;
        Screen::SetSize(c.portrait ? 1080 : 2340, c.portrait ? 2340 : 1080);
        platform::Canvas* canvas = MakeCanvas();
        auto* rect = MakeRect("Safe", &canvas->transform(), {0, 0}, {1, 1}, {0, 0});
        auto* bangs = rect->gameObject().AddComponent<ui::AdaptiveBangs>();
        // Both flags are set after the component is added and before the first frame, which is
        // when the edges are moved.
        bangs->IsNeedAdaptiveBangs = true;
        bangs->IsDoubleEnded = c.doubleEnded;
        RunFrames(1);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
    }
}

// The factor is 2340 / 1920 = 1.21875, the height gained over a 1080x1920 screen of the same
// width. A field of view of 60 becomes 73.125 and an orthographic size of 5 becomes 6.09375. The
// relatively wider 1536x2048 stays at 1, so the view is not narrowed.
TEST_F(ScreenAdaptation, ACameraSeesMoreOfATallerScreen) {
    const struct {
        glm::ivec2 screen;
        float factor;
    } cases[] = {{{1080, 2340}, 1.21875f}, {{1080, 1920}, 1.0f}, {{1536, 2048}, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Screen::SetSize(c.screen.x, c.screen.y);
        auto* object = platform::SceneObject::Create("Cameras");
        auto* perspective = object->AddComponent<platform::Camera>();
        perspective->SetFieldOfView(60.0f);
        object->AddComponent<ui::CameraAdjust>();
        auto* flat = platform::SceneObject::Create("Flat")->AddComponent<platform::Camera>();
        flat->SetOrthographic(true);
        flat->SetOrthographicSize(5.0f);
        flat->gameObject().AddComponent<ui::CameraAdjust>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(perspective->fieldOfView(), 60.0f * c.factor);
        EXPECT_FLOAT_EQ(flat->orthographicSize(), 5.0f * c.factor);
        // Every case adjusts a new pair of cameras, so a factor is not applied on top of an
        // earlier one.
        platform::DestroyImmediate(object);
        platform::DestroyImmediate(&flat->gameObject());
    }
}

}  // namespace
