#pragma once

#include <glm/glm.hpp>

namespace platform {

// The size of the screen the UI lays out for and draws on, in pixels: the engine's Screen (720 x 1280
// until the window or the headless runner says otherwise).
class UIScreen {
public:
    static glm::ivec2 size();
    static void SetSize(glm::ivec2 size);
};

}  // namespace platform
