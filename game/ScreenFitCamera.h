#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

// Widens an orthographic camera on narrow screens, so that at least devWidth world units stay visible across
// the screen's width.
class ScreenFitCamera : public platform::Behaviour {
public:
    float devWidth = 7.2f;
    float devHeight = 12.8f;

    void Start() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
