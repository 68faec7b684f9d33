/*
 * Registers the screen type under BaseUI and looks up its two outlets by their names in the
 * layout.
 */
#include "game/screens/LoadingUI.h"

#include "framework/TypeRegistration.h"
#include "platform/ui/Image.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::UI::MainMenu::LoadingUI, ui::BaseUI);

namespace Quellmoor::UI::MainMenu {

void LoadingUI::InitializeComponent() {
    Mark = Get<platform::Image>("Mark");
    Image = Get("Image");
}

}  // namespace Quellmoor::UI::MainMenu
