#pragma once

#include <memory>
#include <optional>

#include "framework/IFsm.h"
#include "game/GameLoadData.h"
#include "game/IGameProcedure.h"

namespace framework {
class FsmManager;
}

namespace game {

// Owns a match state machine: prepare, load and start, play, exit. The machine goes with its owner, so that
// the FSM manager never steps states whose owner is gone.
class GameProcedureBase : public IGameProcedure {
public:
    ~GameProcedureBase() override;

    framework::FsmManager* m_FsmManager = nullptr;
    std::shared_ptr<framework::IFsm<GameProcedureBase>> m_Fsm;
    // Handed over by the "start" event; none when the event carried no load data.
    std::optional<GameLoadData> gameLoad;

    // Makes the machine with its four states and starts it in the prepare state. The FSM manager keeps one
    // unnamed machine per owner class, so a second owner alive at the same time raises "Already exist FSM".
    void Init() override;
};

}  // namespace game
