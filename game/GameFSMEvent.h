#pragma once

namespace game {

// The events of the match state machine; each state listens to the one that leads to the next state.
enum class GameFSMEvent : int {
    GoGamePrepare = 1,
    GoGameStar = 2,
    GoGamePlay = 3,
    GoGameExit = 4,
};

}  // namespace game
