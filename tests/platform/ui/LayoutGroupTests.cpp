/*
 * Checks how the layout groups, the grid and the size fitter place and size the children of one
 * 400 x 200 panel. Each test adds a group and children to the panel, forces a canvas update and
 * then reads rectangles back. The update must come after the last change and before the first
 * read, since it is what runs the layout. Positions are compared from the panel's top-left corner,
 * while world y runs upwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;

class LayoutGroupTest : public UiFixture {
protected:
    // A 400 x 200 panel at the canvas's lower-left corner.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {0, 0}, {400, 200}, {0, 0}, {0, 0});
    }
    // A LayoutElement is added only when a preferred size is given; without one the child brings
    // the layout just its own size, as the grid and uncontrolled group tests need.
    RectTransform* Child(const std::string& name, glm::vec2 size, float preferredWidth = -1,
                         float preferredHeight = -1) {
        RectTransform* child = MakeRect(name, panel, glm::vec2(0.5f), glm::vec2(0.5f), size);
        if (preferredWidth >= 0 || preferredHeight >= 0) {
            auto* element = child->gameObject().AddComponent<LayoutElement>();
            element->SetPreferredWidth(preferredWidth);
            element->SetPreferredHeight(preferredHeight);
        }
        return child;
    }
    // Position of the child's rectangle inside the panel, from the panel's top-left corner, y down.
    static glm::vec2 FromTopLeft(const RectTransform& child) {
        // The top edge is r.y + r.height. Subtracting it from 200 holds only while the panel sits
        // at the world origin and is 200 high, so the tests that let a fitter change the height
        // read rect() instead.
        const Rect r = WorldRect(child);
        return {r.x, 200.0f - (r.y + r.height)};
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

// Each child starts where the one before it ends plus the spacing: B at 5 + 50 + 10 = 65, C at 65
// + 100 + 10 = 175. With force expand off, the surplus stays empty and B keeps its height of 30.
TEST_F(LayoutGroupTest, HorizontalGroupPlacesPreferredWidthsWithSpacingAndPadding) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({5, 5, 10, 10});
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {1, 1}, 50, 20);
    RectTransform* b = Child("B", {1, 1}, 100, 30);
    RectTransform* c = Child("C", {1, 1}, 50, 40);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(FromTopLeft(*a), glm::vec2(5, 10));
    EXPECT_EQ(FromTopLeft(*b), glm::vec2(65, 10));
    EXPECT_EQ(FromTopLeft(*c), glm::vec2(175, 10));
    EXPECT_FLOAT_EQ(WorldRect(*b).width, 100);
    EXPECT_FLOAT_EQ(WorldRect(*b).height, 30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*panel), 5 + 50 + 10 + 100 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 10 + 40 + 10);
}

// Force expand is left at its default, which this test relies on. The surplus is split equally
// whatever a child's own width: A gets 100 + 120, B gets 60 + 120.
TEST_F(LayoutGroupTest, ForceExpandSharesTheSurplusAmongTheChildren) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Child("A", {1, 1}, 100, 20);
    RectTransform* b = Child("B", {1, 1}, 60, 20);
    Canvas::ForceUpdateCanvases();
    // 240 left over, 120 each; the heights expand to the panel.
    EXPECT_FLOAT_EQ(WorldRect(*a).width, 220);
    EXPECT_FLOAT_EQ(WorldRect(*b).width, 180);
    EXPECT_FLOAT_EQ(WorldRect(*b).height, 200);
    EXPECT_EQ(FromTopLeft(*b), glm::vec2(220, 0));
    (void)group;
}

// With child control off, the group moves the children but leaves their sizes alone. Across, A
// starts at (400 - 100) / 2 = 150 and B at (400 - 200) / 2 = 100; down, B starts at 40 + 40 + 20 =
// 100.
TEST_F(LayoutGroupTest, VerticalGroupWithoutChildControlAlignsTheChildrensOwnSizes) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(20);
    RectTransform* a = Child("A", {100, 40});
    RectTransform* b = Child("B", {200, 60});
    Canvas::ForceUpdateCanvases();
    // 120 high in all, centred in 200: starts 40 from the top.
    EXPECT_EQ(FromTopLeft(*a), glm::vec2(150, 40));
    EXPECT_EQ(FromTopLeft(*b), glm::vec2(100, 100));
    EXPECT_FLOAT_EQ(WorldRect(*b).width, 200);
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* ignored = Child("Ignored", {10, 10}, -1, 50);
    // The element exists because Child was given a preferred height.
    ignored->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* hidden = Child("Hidden", {10, 10}, -1, 50);
    hidden->gameObject().SetActive(false);
    RectTransform* shown = Child("Shown", {10, 10}, -1, 50);
    Canvas::ForceUpdateCanvases();
    // Had either earlier child counted, its 50 would have pushed this one down.
    EXPECT_EQ(FromTopLeft(*shown), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(WorldRect(*ignored).width, 10);
    (void)group;
}

// Five cells in two columns make three rows. The column step is 100 + 10 and the row step 50 + 5,
// so the last cell sits alone at (0, 110).
TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumnCount) {
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {1, 1}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(FromTopLeft(*cells[0]), glm::vec2(0, 0));
    EXPECT_EQ(FromTopLeft(*cells[1]), glm::vec2(110, 0));
    EXPECT_EQ(FromTopLeft(*cells[2]), glm::vec2(0, 55));
    EXPECT_EQ(FromTopLeft(*cells[4]), glm::vec2(0, 110));
    EXPECT_FLOAT_EQ(WorldRect(*cells[3]).width, 100);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 3 * 50 + 2 * 5);
}

// Four cells need two rows of three, a block 360 x 100 at the panel's upper left. The first row
// fills leftwards along the bottom, so the fourth cell wraps to the last column of the row above.
TEST_F(LayoutGroupTest, GridWrapsAtItsWidthFromTheLowerRightCorner) {
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({120, 50});
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Child("Cell" + std::to_string(i), {1, 1}));
    Canvas::ForceUpdateCanvases();
    // Three columns fit in 400; the first cell is in the last column of the last row.
    EXPECT_EQ(FromTopLeft(*cells[0]), glm::vec2(240, 50));
    EXPECT_EQ(FromTopLeft(*cells[3]), glm::vec2(240, 0));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAColumnToItsChildren) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({0, 0, 5, 5});
    auto* fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child("Row" + std::to_string(i), {1, 1}, -1, 30);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(panel->rect().height, 5 + 4 * 30 + 3 * 10 + 5);
    // Only the vertical fit is set so far, so the width must not change.
    EXPECT_FLOAT_EQ(panel->rect().width, 400);

    // The rows have no minimum width, so fitting the minimum collapses the column.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(panel->rect().width, 0);
}

// The row has no LayoutElement, so its preferred height comes from its inner group: 7 + 40 + 3 =
// 50. The outer group has no padding and passes the same 50 on to the fitter.
TEST_F(LayoutGroupTest, NestedGroupsReportTheirContentUpwards) {
    auto* outer = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    outer->SetChildForceExpandHeight(false);
    auto* fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* row = Child("Row", {1, 1});
    auto* inner = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    inner->SetPadding({0, 0, 7, 3});
    RectTransform* cell = MakeRect("Cell", row, glm::vec2(0.5f), glm::vec2(0.5f), {1, 1});
    cell->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(40);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(row->rect().height, 50);
    EXPECT_FLOAT_EQ(panel->rect().height, 50);
    (void)inner;
}

}  // namespace
