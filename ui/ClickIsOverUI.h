#pragma once

#include <glm/glm.hpp>

namespace platform {
class Canvas;
}

namespace ui {

// Whether a screen point lies over the UI, so that touches on the UI can be kept from the game world.
class ClickIsOverUI {
public:
    static ClickIsOverUI& Instance();

    // True when any raycaster of the current event system hits something there, and when there is no event
    // system at all.
    bool IsPointerOverUIObject(const glm::vec2& position) const;
    // The same with the canvas's graphic raycaster alone.
    bool IsPointerOverUIObject(const platform::Canvas& canvas, const glm::vec2& position) const;
};

}  // namespace ui
