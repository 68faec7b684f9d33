#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/Behaviour.h"
#include "tests/support/HeadlessWorld.h"

namespace guitest {

// A behaviour whose OnGUI draws what the test gives it.
class GuiDrawer : public platform::Behaviour {
public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

// A headless world with engine input and one behaviour drawing the GUI, stepped a frame at a time. Points
// are GUI units from the top-left corner (scale 1 unless a test sets another).
class GuiFixture : public testing_support::HeadlessWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    void Draw(std::function<void()> draw);
    void Frame() { RunFrames(1); }
    // Each queues the pointer event and runs the frame that sees it.
    void Press(glm::vec2 at);
    void Move(glm::vec2 to);
    void Release();
    void Type(const std::string& text);

    glm::vec2 pointer{0.0f};

private:
    glm::vec2 ToScreen(glm::vec2 at) const;
    GuiDrawer* drawer_ = nullptr;
};

}  // namespace guitest
