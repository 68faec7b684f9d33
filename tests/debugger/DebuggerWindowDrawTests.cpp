/*
 * Checks that a window in the manager's tree draws through the GUI and receives a click. The
 * fixture draws the window found by following the selection down from the root, without the host
 * and its tabs.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "debugger/DebuggerManager.h"
#include "platform/gui/Gui.h"
#include "tests/platform/gui/GuiFixture.h"

namespace {

namespace gui = platform::gui;

// A page with one button that counts its presses.
class ButtonPage : public debugger::IDebuggerWindow {
public:
    explicit ButtonPage(std::string text) : text_(std::move(text)) {}
    void Initialize(const std::vector<std::any>&) override {}
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    // OnDraw runs again for every GUI pass; the count grows only in a pass where Button reports a
    // press.
    void OnDraw() override { presses += gui::Button(text_, {.height = 40.0f}) ? 1 : 0; }
    int presses = 0;

private:
    std::string text_;
};

class DebuggerWindowDrawing : public guitest::GuiFixture {
protected:
    // Draws the window selected along the path from the root, as the host does with its tabs left out.
    void DrawSelected() {
        Draw([this] {
            gui::Window(
                0, {0.0f, 0.0f, 400.0f, 300.0f},
                [this](int) {
                    std::shared_ptr<debugger::IDebuggerWindow> shown =
                        manager.DebuggerWindowRoot().SelectedWindow();
                    // Goes down one group at a time, here Information, Input and then the page. A
                    // group without a selected window gives null, which ends the loop because the
                    // cast of null is null, and nothing is drawn.
                    while (auto* group = dynamic_cast<debugger::DebuggerWindowGroup*>(shown.get()))
                        shown = group->SelectedWindow();
                    if (shown) shown->OnDraw();
                },
                "Debugger");
        });
    }
    debugger::DebuggerManager manager;
};

TEST_F(DebuggerWindowDrawing, TheSelectedWindowDrawsThroughTheGuiAndAnswersAClick) {
    auto summary = std::make_shared<ButtonPage>("Summary");
    auto touch = std::make_shared<ButtonPage>("Touch");
    manager.RegisterDebuggerWindow("Information/Input/Summary", summary, {});
    manager.RegisterDebuggerWindow("Information/Input/Touch", touch, {});
    DrawSelected();
    Frame();
    ASSERT_TRUE(manager.SelectDebuggerWindow("Information/Input/Touch"));
    // Redraws after the selection changed, so that Touch's button is on screen before the press.
    // Both pages put their button in the same place, and only the drawn one may count the click.
    Frame();
    Press({100.0f, 50.0f});
    Release();
    EXPECT_EQ(touch->presses, 1);
    EXPECT_EQ(summary->presses, 0);
}

}  // namespace
