#pragma once

#include "game/GameStateBase.h"

namespace game {

// The first state: waits for the start event with the scene to load, and gives the back key back to the
// SDK bridge.
class GamePrepareState : public GameStateBase {
protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    // Frees the assets nothing holds any more; the back key works again.
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnDestroy(ProcedureOwner* procedureOwner) override;
};

}  // namespace game
