#pragma once

#include "game/GameStateBase.h"

namespace game {

// The match is being played: the back key is ignored until the exit event.
class GamePlayState : public GameStateBase {
protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnDestroy(ProcedureOwner* procedureOwner) override;
};

}  // namespace game
