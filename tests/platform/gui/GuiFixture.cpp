/*
 * Queues pointer and text events and steps one frame for each, while a GuiDrawer on its own object
 * runs whatever closure the test last gave to Draw. Points arrive in GUI units and become screen
 * pixels on their way to the input queue. Press and Move store their point in pointer, and Release
 * lets the button go there.
 */
#include "tests/platform/gui/GuiFixture.h"

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/gui/Gui.h"

namespace guitest {

using platform::Input;
using platform::InputEvent;

void GuiFixture::SetUp() {
    HeadlessWorld::SetUp();
    // Drawing into a target makes its size the screen's: start every test on the design screen.
    platform::Screen::SetSize(platform::Screen::kDesignWidth, platform::Screen::kDesignHeight);
    platform::Input::Attach(platform::World::Get());
    drawer_ = platform::SceneObject::Create("GUI")->AddComponent<GuiDrawer>();
}

void GuiFixture::TearDown() {
    platform::gui::SetScale(1.0f);
    HeadlessWorld::TearDown();
    Input::Clear();
    platform::Screen::SetSize(platform::Screen::kDesignWidth, platform::Screen::kDesignHeight);
}

void GuiFixture::Draw(std::function<void()> draw) {
    drawer_->draw = std::move(draw);
}

// GUI y runs down from the top, screen y up from the bottom: at scale 2 on a screen 1280 high,
// (10, 20) becomes (20, 1240).
glm::vec2 GuiFixture::ToScreen(glm::vec2 at) const {
    const float scale = platform::gui::scale();
    return {at.x * scale, static_cast<float>(platform::Screen::height()) - at.y * scale};
}

void GuiFixture::Press(glm::vec2 at) {
    pointer = at;
    Input::Queue(InputEvent::MouseDown(0, ToScreen(at)));
    Frame();
}

void GuiFixture::Move(glm::vec2 to) {
    pointer = to;
    Input::Queue(InputEvent::MouseMove(ToScreen(to)));
    Frame();
}

void GuiFixture::Release() {
    Input::Queue(InputEvent::MouseUp(0, ToScreen(pointer)));
    Frame();
}

void GuiFixture::Type(const std::string& text) {
    Input::Queue(InputEvent::Text(text));
    Frame();
}

}  // namespace guitest
