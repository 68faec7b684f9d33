/*
 * Sets the window's layer and switches off both animations when it is constructed.
 */
#include "debugger/samples/GanmeName/GameCollectionTestUI.h"

namespace GanmeName::UI::MainMenu {

GameCollectionTestUI::GameCollectionTestUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

}  // namespace GanmeName::UI::MainMenu
