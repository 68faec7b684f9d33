/*
 * Checks how CanvasScaler turns screen and reference sizes into a scale factor, and how
 * RatioFitter sizes a rectangle by its ratio. The scaling rules run as one parameterised test over
 * a table of ScaleCase rows, the rest as single tests. Scale and layout are read after
 * ForceUpdateCanvases, which applies the settings made before it.
 */
#include <gtest/gtest.h>

#include "platform/ui/RatioFitter.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;
using CanvasScalerTest = UiFixture;

// One row of the table. A match of 0 follows the width ratio and 1 the height ratio; the Expand
// and Shrink rows leave it at 0, and their results do not follow it.
struct ScaleCase {
    const char* name;
    glm::vec2 reference;
    glm::vec2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expectedScale;
};

// GoogleTest finds this by argument lookup, so it has to stay in ScaleCase's namespace; failures
// then print the row's name instead of its raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScaling : public UiFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScreenOverReferenceGivesTheScaleAndTheCanvasSize) {
    const ScaleCase& c = GetParam();
    UIScreen::SetSize(glm::ivec2(c.screen));
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(c.reference);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
    const RectTransform& rect = *canvas->rectTransform();
    // The canvas measures the screen in scaled units: the tablet matching width is 1536 / 2.1333 =
    // 720 wide and 2048 / 2.1333 = 960 high.
    EXPECT_NEAR(rect.rect().width, c.screen.x / c.expectedScale, 1e-2f);
    EXPECT_NEAR(rect.rect().height, c.screen.y / c.expectedScale, 1e-2f);
    // An overlay canvas covers the screen exactly: its world corners are screen pixels.
    const Rect world = WorldRect(rect);
    EXPECT_NEAR(world.width, c.screen.x, 1e-2f);
    EXPECT_NEAR(world.height, c.screen.y, 1e-2f);
    EXPECT_NEAR(world.x, 0.0f, 1e-3f);
}

using M = CanvasScaler::ScreenMatchMode;
// The last three rows share a 1440 x 1280 screen with ratios 2 and 1, so only the mode and match
// tell their scales apart. The row names become test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    testing::Values(
        ScaleCase{"DesignScreen", {720, 1280}, {720, 1280}, M::MatchWidthOrHeight, 0, 1.0f},
        ScaleCase{"SameRatioLarger", {720, 1280}, {1080, 1920}, M::MatchWidthOrHeight, 0, 1.5f},
        ScaleCase{"TabletMatchingWidth", {720, 1280}, {1536, 2048}, M::MatchWidthOrHeight, 0, 1536.0f / 720},
        ScaleCase{"TabletMatchingHeight", {720, 1280}, {1536, 2048}, M::MatchWidthOrHeight, 1, 1.6f},
        // Twice as wide and as high as the design: the blend is geometric, so 2 and 1 give sqrt 2.
        ScaleCase{"HalfwayIsGeometric", {720, 1280}, {1440, 1280}, M::MatchWidthOrHeight, 0.5f, 1.41421356f},
        ScaleCase{"ExpandTakesTheSmaller", {720, 1280}, {1440, 1280}, M::Expand, 0, 1.0f},
        ScaleCase{"ShrinkTakesTheLarger", {720, 1280}, {1440, 1280}, M::Shrink, 0, 2.0f}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// No scale mode is set, so the given factor applies as it is: 720 / 2 = 360 units across.
TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsScaleFactor) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2.0f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 360.0f);
}

TEST_F(CanvasScalerTest, RatioFitterDerivesOneSideFromTheOther) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect("Box", canvas->rectTransform(), {0, 0}, {1, 0}, {0, 10});
    auto* fitter = box->gameObject().AddComponent<RatioFitter>();
    // The anchors stretch the box to the full 720, and 720 / 2 = 360 replaces the height of 10 it
    // was made with.
    fitter->SetRatioMode(RatioFitter::RatioMode::WidthControlsHeight);
    fitter->SetRatio(2.0f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(box->rect().width, 720.0f);
    EXPECT_FLOAT_EQ(box->rect().height, 360.0f);

    fitter->SetRatioMode(RatioFitter::RatioMode::FitInParent);
    // At ratio 0.5 the full width of 720 would need a height of 1440, more than the parent's 1280,
    // so the height sets the size and the width is 640.
    fitter->SetRatio(0.5f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(box->rect().width, 640.0f);
    EXPECT_FLOAT_EQ(box->rect().height, 1280.0f);
}

// A ratio of 1 would make the canvas 720 high if the fitter had its way; the root keeps the
// screen's 1280.
TEST_F(CanvasScalerTest, AFitterOnTheRootCanvasLeavesTheCanvasOverTheScreen) {
    Canvas* canvas = MakeCanvas();
    auto* fitter = canvas->gameObject().AddComponent<RatioFitter>();
    fitter->SetRatioMode(RatioFitter::RatioMode::WidthControlsHeight);
    fitter->SetRatio(1.0f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 1280.0f);
}

}  // namespace
