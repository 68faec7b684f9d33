/*
 * Registers the loading picture as a screen and places it on the UITip node, without opening or
 * closing animations.
 */
#include "game/screens/GameLoadingUI.h"

#include "framework/TypeRegistration.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::GameLoadingUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {

GameLoadingUI::GameLoadingUI() {
    UINode = ui::EUINode::UITip;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

}  // namespace Quellmoor::UI::MainMenu
