/*
 * Drives an event system with hand-set mouse input for pointer tests. SetUp installs the input as
 * the default before creating the event system; the mouse helpers then change that input and run
 * one frame so that the event system sees it.
 */
#include "tests/platform/ui/PointerFixture.h"

namespace uitest {

using namespace platform;

void PointerFixture::SetUp() {
    UiFixture::SetUp();
    input = std::make_shared<ManualUIInput>();
    EventSystem::SetDefaultInput(input);
    eventSystem = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void PointerFixture::TearDown() {
    // The default is static and would otherwise carry this test's input into the next.
    EventSystem::SetDefaultInput(nullptr);
    UiFixture::TearDown();
}

Canvas* PointerFixture::MakeInteractiveCanvas(const std::string& name, int sortingOrder) {
    Canvas* canvas = MakeCanvas(name, sortingOrder);
    canvas->gameObject().AddComponent<GraphicRaycaster>();
    return canvas;
}

Image* PointerFixture::MakeImage(const std::string& name, Transform* parent, float x, float y, float w,
                                 float h) {
    RectTransform* rect = MakeRect(name, parent, {0, 0}, {0, 0}, {w, h}, {x, y}, {0, 0});
    return rect->gameObject().AddComponent<Image>();
}

void PointerFixture::Frame() {
    // The frame runs first; spending the input before it would hide the press or release from the
    // event system.
    RunFrames(1);
    input->NextFrame();
}

void PointerFixture::MouseDown(glm::vec2 at) {
    input->MoveMouse(at);
    input->PressMouse();
    Frame();
}

void PointerFixture::MouseMove(glm::vec2 to) {
    input->MoveMouse(to);
    Frame();
}

void PointerFixture::MouseUp() {
    input->ReleaseMouse();
    Frame();
}

std::string PointerFixture::HitAt(glm::vec2 at) {
    Canvas::ForceUpdateCanvases();
    PointerEventData data(eventSystem);
    data.position = at;
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? "" : results.front().gameObject->name();
}

}  // namespace uitest
