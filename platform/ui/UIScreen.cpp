#include "platform/ui/UIScreen.h"

namespace platform {
namespace {

glm::ivec2& Size() {
    static glm::ivec2 size{720, 1280};
    return size;
}

}  // namespace

glm::ivec2 UIScreen::size() {
    return Size();
}

void UIScreen::SetSize(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) Size() = size;
}

}  // namespace platform
