#pragma once

#include "platform/ui/UIInputSource.h"

namespace platform {

// The event system's input read from the engine's input (platform::Input), so that the window's mouse and
// touches and scripted input reach the UI the way they reach the game.
class EngineUIInput : public UIInputSource {
public:
    std::vector<TouchSample> touches() const override;
    bool mousePresent() const override;
    glm::vec2 mousePosition() const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    bool GetMouseButton(int button) const override;
    glm::vec2 mouseScrollDelta() const override;
    std::string inputString() const override;
    glm::ivec2 navigation() const override;
    bool submitDown() const override;
};

}  // namespace platform
