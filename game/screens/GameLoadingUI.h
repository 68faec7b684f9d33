#pragma once

#include "ui/BaseUI.h"

namespace Quellmoor::UI::MainMenu {

// The picture shown over everything while the battle scene loads; its layout is all there is to it.
class GameLoadingUI : public ui::BaseUI {
public:
    GameLoadingUI();
};

}  // namespace Quellmoor::UI::MainMenu
