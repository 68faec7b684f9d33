/*
 * From init to destroy it answers GoGamePrepare with the base's GoGamePrepareState and keeps its
 * owner; the base is initialised first and destroyed last.
 */
#include "game/GameExitState.h"

namespace game {

void GameExitState::OnInit(ProcedureOwner* procedureOwner) {
    GameStateBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
    Subscribe(GameFSMEvent::GoGamePrepare, &GameStateBase::GoGamePrepareState);
}

void GameExitState::OnDestroy(ProcedureOwner* procedureOwner) {
    Unsubscribe(GameFSMEvent::GoGamePrepare, &GameStateBase::GoGamePrepareState);
    GameStateBase::OnDestroy(procedureOwner);
}

}  // namespace game
