/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle, and the setters that work it backwards. The tests build small parent and child trees
 * with MakeRect, change one of them and compare world rectangles or the stored values. No canvas
 * update is forced, so a change to a parent has to show in its children at the next read. The last
 * two tests convert screen points on a canvas, passing a null camera.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;
using RectTransformTest = UiFixture;

// Compares the fields one by one, so a failure names the edge or size that is off, and allows for
// float rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, sizeDelta, anchoredPosition, pivot;
    Rect expectedWorld;  // inside a 400 x 300 parent whose lower-left corner is at (100, 200)
};

// gtest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// UiFixture already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class RectPlacement : public UiFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, LandsWhereAnchorsPivotAndOffsetsPutIt) {
    const PlacementCase& c = GetParam();
    RectTransform* parent = MakeRect("Parent", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 300},
                                     {100, 200}, glm::vec2(0.0f));
    RectTransform* child =
        MakeRect("Child", parent, c.anchorMin, c.anchorMax, c.sizeDelta, c.anchoredPosition, c.pivot);
    ExpectRect(WorldRect(*child), c.expectedWorld);
}

// The expected values are sums that follow the rule: anchor point, plus anchored position, minus
// pivot times size. For the centred case, x is 100 + 200 + 10 - 50 = 260. When the anchors are
// apart, the size is their distance plus the size delta: the inset case is 400 - 40 = 360 wide,
// its centre is at 100 + 200 - 10 = 290, and so its left edge is at 290 - 180 = 110. The bottom
// band is stretched in x only, so its size delta of 30 is its whole height.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    testing::Values(
        PlacementCase{"CentredFixedSize",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {100, 50},
                      {10, 20},
                      {0.5f, 0.5f},
                      {100 + 200 + 10 - 50, 200 + 150 + 20 - 25, 100, 50}},
        PlacementCase{"TopLeftCornerWithTopLeftPivot",
                      {0, 1},
                      {0, 1},
                      {50, 40},
                      {5, -5},
                      {0, 1},
                      {105, 200 + 300 - 5 - 40, 50, 40}},
        PlacementCase{"StretchedWithInsets",
                      {0, 0},
                      {1, 1},
                      {-40, -60},
                      {-10, -10},
                      {0.5f, 0.5f},
                      {100 + 10, 200 + 20, 360, 240}},
        PlacementCase{
            "StretchedAcrossBottomBand", {0, 0}, {1, 0}, {0, 30}, {0, 15}, {0.5f, 0.5f}, {100, 200, 400, 30}},
        PlacementCase{"PivotAtRightEdge",
                      {1, 0.5f},
                      {1, 0.5f},
                      {80, 80},
                      {0, 0},
                      {1, 0.5f},
                      {100 + 400 - 80, 200 + 150 - 40, 80, 80}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
// Setting the second offset must leave the first corner where it was.
TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform* parent = MakeRect("Parent", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 300});
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->sizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(child->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->offsetMax(), glm::vec2(-30, -40));
    EXPECT_FLOAT_EQ(child->rect().width, 360);
    EXPECT_FLOAT_EQ(child->rect().height, 240);
}

// The stretched child grows with the parent to 600 - 20 = 580 wide. The nested one is pinned to
// its upper-right corner at (590, 490), so it moves without changing size, and its anchored
// position stays as set.
TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform* parent =
        MakeRect("Parent", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 300}, {0, 0}, glm::vec2(0.0f));
    RectTransform* stretched = MakeRect("Stretched", parent, {0, 0}, {1, 1}, {-20, -20});
    RectTransform* nested = MakeRect("Nested", stretched, {1, 1}, {1, 1}, {10, 10}, {-5, -5});
    parent->SetSizeDelta({600, 500});
    ExpectRect(WorldRect(*stretched), {10, 10, 580, 480});
    ExpectRect(WorldRect(*nested), {10 + 580 - 5 - 5, 10 + 480 - 5 - 5, 10, 10});
    EXPECT_EQ(nested->anchoredPosition(), glm::vec2(-5, -5));
}

// While the anchors are at the parent's lower-left corner, which is also its pivot, local and
// anchored positions are the same number. Moving the anchors to the centre keeps the anchored
// position, so the local position shifts by half the parent's size.
TEST_F(RectTransformTest, MovingByLocalOrWorldPositionSetsTheAnchoredPosition) {
    RectTransform* parent =
        MakeRect("Parent", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 300}, {0, 0}, glm::vec2(0.0f));
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {0, 0}, {10, 10});
    child->SetLocalPosition({50, 60, 0});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(50, 60));
    child->SetPosition({70, 80, 0});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(70, 80));
    // The anchored position is what survives a resize of the parent.
    child->SetAnchorMin({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    EXPECT_EQ(child->localPosition(), glm::vec3(200 + 70, 150 + 80, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
    RectTransform* small =
        MakeRect("Small", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {100, 100}, {0, 0}, glm::vec2(0.0f));
    RectTransform* large =
        MakeRect("Large", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 400}, {500, 0}, glm::vec2(0.0f));
    RectTransform* kept = MakeRect("Kept", small, {1, 1}, {1, 1}, {10, 10}, {-5, -5});
    // Without keeping the world position, the child goes to the same place relative to the new
    // parent's corner at (900, 400).
    kept->SetParent(large, false);
    EXPECT_EQ(kept->anchoredPosition(), glm::vec2(-5, -5));
    ExpectRect(WorldRect(*kept), {500 + 400 - 10, 400 - 10, 10, 10});

    RectTransform* staying = MakeRect("Staying", small, {1, 1}, {1, 1}, {10, 10}, {-5, -5});
    const Rect before = WorldRect(*staying);
    // Keeping the world position means that the anchored position must be worked out again; an
    // unchanged one would put the child at (890, 390).
    staying->SetParent(large, true);
    ExpectRect(WorldRect(*staying), before);
}

TEST_F(RectTransformTest, SizeFromParentEdgeAndWithCurrentAnchors) {
    RectTransform* parent =
        MakeRect("Parent", nullptr, glm::vec2(0.0f), glm::vec2(0.0f), {400, 300}, {0, 0}, glm::vec2(0.0f));
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {1, 0}, {0, 10});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    // The anchors span the parent's 400, so a width of 100 needs a size delta of 100 - 400.
    EXPECT_EQ(child->sizeDelta().x, -300);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
    // The inset call changes the vertical axis only. In x the child stays centred on its anchors,
    // from 150 to 250.
    ExpectRect(WorldRect(*child), {150, 300 - 20 - 50, 100, 50});
}

// The box is centred on (200, 300) and covers x 150 to 250 and y 275 to 325. Local points are
// measured from its pivot, and the two containment checks lie one pixel either side of the right
// edge.
TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect("Box", canvas->rectTransform(), {0, 0}, {0, 0}, {100, 50}, {200, 300});
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {210, 290}, nullptr, local));
    EXPECT_FLOAT_EQ(local.x, 10);
    EXPECT_FLOAT_EQ(local.y, -10);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {249, 324}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {251, 300}, nullptr));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, box->position()), glm::vec2(200, 300));
}

// A button that pops out scales to nothing; it must stop taking the touches of the whole screen.
TEST_F(RectTransformTest, ARectScaledToNothingContainsNoScreenPoint) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect("Box", canvas->rectTransform(), {0, 0}, {0, 0}, {100, 50}, {200, 300});
    // One flattened axis is enough to leave the box without an area, so each is tried alone as
    // well as all together.
    for (const glm::vec3& scale :
         {glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f)}) {
        box->SetLocalScale(scale);
        glm::vec2 local;
        EXPECT_FALSE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {200, 300}, nullptr, local));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {600, 900}, nullptr));
    }
    // The same box must take points again once its scale is back.
    box->SetLocalScale(glm::vec3(1.0f));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {200, 300}, nullptr));
}

}  // namespace
