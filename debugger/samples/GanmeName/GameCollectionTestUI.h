#pragma once

#include "ui/BaseUI.h"

namespace GanmeName::UI::MainMenu {

// A sample window without outlets on the window layer, opening and closing without animation. Its set-up,
// refresh and dispose do nothing; dispose keeps what the window base would let go.
class GameCollectionTestUI : public ui::BaseUI {
public:
    GameCollectionTestUI();

    void InitializeComponent() override {}
    void Refresh() override {}
    void Dispose() override {}
};

}  // namespace GanmeName::UI::MainMenu
