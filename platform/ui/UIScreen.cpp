#include "platform/ui/UIScreen.h"

#include "platform/Screen.h"

namespace platform {

// One screen for the UI, the cameras and the game's own questions about the screen.
glm::ivec2 UIScreen::size() {
    return {Screen::width(), Screen::height()};
}

void UIScreen::SetSize(glm::ivec2 size) {
    Screen::SetSize(size.x, size.y);
}

}  // namespace platform
