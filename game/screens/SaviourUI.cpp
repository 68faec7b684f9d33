/*
 * Registers the window type under BaseUI, sets it up as a UIWindow node that opens and closes
 * without animation, and looks up its outlets by their names in the layout.
 */
#include "game/screens/SaviourUI.h"

#include "framework/TypeRegistration.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::SaviourUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {

SaviourUI::SaviourUI() {
    UINode = ui::EUINode::UIWindow;
    OpenAnim = ui::EUIAnim::None;
    CloseAnim = ui::EUIAnim::None;
}

void SaviourUI::InitializeComponent() {
    Mask = Get("Mask");
    Saviour_Bg = Get<platform::RectTransform>("Saviour_Bg");
    Close_Btn = Get<platform::Button>("Close_Btn");
    ScrollView = Get<platform::RectTransform>("ScrollView");
    Content = Get<platform::RectTransform>("Content");
}

}  // namespace Quellmoor::UI::MainMenu
