#pragma once

#include "game/GameStateBase.h"

namespace game {

// The match has ended; the prepare event starts the next one.
class GameExitState : public GameStateBase {
protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnDestroy(ProcedureOwner* procedureOwner) override;
};

}  // namespace game
