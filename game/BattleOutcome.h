#pragma once

#include "game/GameControl.h"

namespace game {

// The end of a battle. The first decision stands: a win and a loss, or two wins, in one battle never both
// open the result screen. A battle is open again once the game control's state is no longer a decision
// (the battle scene sets it to Gaming when it loads).
class BattleOutcome {
public:
    static constexpr const char* kScreenNamespace = "Quellmoor.UI.MainMenu";
    static constexpr const char* kPlayScreen = "GamePlayUI";
    static constexpr const char* kResultScreen = "GameOverUI";
    static constexpr const char* kVictory = "V";
    static constexpr const char* kDefeat = "F";

    static bool IsDecided() {
        const auto state = GameControl::I().GameState;
        return state == game::GameState::GameWin || state == game::GameState::Fail;
    }
    // Records the decision and swaps the play screen for the result screen; a later decision is logged and
    // ignored. Answers whether this one stood.
    static bool Decide(game::GameState outcome);
};

}  // namespace game
