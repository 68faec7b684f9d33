#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIInputSource.h"
#include "tests/platform/ui/UiFixture.h"

namespace uitest {

// A UI world with an event system fed by hand-set input, stepped one frame at a time.
class PointerFixture : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An overlay canvas with a graphic raycaster.
    platform::Canvas* MakeInteractiveCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // An image in screen pixels: lower-left corner at (x, y), w x h.
    platform::Image* MakeImage(const std::string& name, platform::Transform* parent, float x, float y,
                               float w, float h);
    // One frame, then the input's presses and releases are spent.
    void Frame();
    // The mouse: press, move in steps, release, a frame each.
    void MouseDown(glm::vec2 at);
    void MouseMove(glm::vec2 to);
    void MouseUp();
    // The first hit under the point, by name ("" for none).
    std::string HitAt(glm::vec2 at);

    std::shared_ptr<platform::ManualUIInput> input;
    platform::EventSystem* eventSystem = nullptr;
};

}  // namespace uitest
