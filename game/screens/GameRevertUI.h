#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/BaseUI.h"

namespace Quellmoor::UI::MainMenu {

// The battle's restart dialog: back to the battle, or give it up and start it again.
class GameRevertUI : public ui::BaseUI {
public:
    static constexpr float kPanelInSeconds = 0.3f;
    static constexpr float kPanelOutSeconds = 0.2f;
    static constexpr float kSwaySeconds = 50.0f;

    platform::Sequence startBtnSquence;

    GameRevertUI();

    void InitializeComponent() override;
    void Dispose() override;

    void OnBack();
    void OnRestart();

private:
    platform::Tween panel_;
    platform::Tween swayLeft_;
    platform::Tween swayRight_;
    // A second tap while the panel shrinks closes nothing twice.
    bool leaving_ = false;
};

}  // namespace Quellmoor::UI::MainMenu
