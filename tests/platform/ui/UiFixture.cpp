/*
 * Builds the canvases and rectangles that the UI tests work on, on a screen of known size. Each
 * object is created with a RectTransform as its transform, then parented and placed.
 */
#include "tests/platform/ui/UiFixture.h"

namespace uitest {

using namespace platform;

void UiFixture::SetUp() {
    HeadlessWorld::SetUp();
    UIScreen::SetSize({720, 1280});
}

void UiFixture::TearDown() {
    HeadlessWorld::TearDown();
    // The screen size is static and outlives the test, so a size set by one test must not reach
    // the next.
    UIScreen::SetSize({720, 1280});
}

Canvas* UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    SceneObject* object = SceneObject::Create(name, nullptr, std::make_unique<RectTransform>());
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Updates the canvas at once, so children can be placed in it without running a frame first.
    Canvas::ForceUpdateCanvases();
    return canvas;
}

RectTransform* UiFixture::MakeRect(const std::string& name, Transform* parent, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position, glm::vec2 pivot) {
    SceneObject* object = SceneObject::Create(name, nullptr, std::make_unique<RectTransform>());
    auto* rect = dynamic_cast<RectTransform*>(&object->transform());
    // The rectangle is parented first, then Drive sets its anchors, position, size and pivot under
    // that parent.
    if (parent) rect->SetParent(parent, false);
    rect->Drive(anchorMin, anchorMax, position, size, pivot);
    return rect;
}

Rect UiFixture::WorldRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite: (10, 20) and (110, 60) give a width of 100 and a
    // height of 40.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace uitest
