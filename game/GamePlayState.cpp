/*
 * Turns on the SDK bridge's ignoring of the back key at entry, and stays subscribed to the exit
 * event from OnInit until OnDestroy.
 */
#include "game/GamePlayState.h"

#include "sdk/VexoSDKManager.h"

namespace game {

void GamePlayState::OnInit(ProcedureOwner* procedureOwner) {
    GameStateBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
    Subscribe(GameFSMEvent::GoGameExit, &GameStateBase::GoGameEixtState);
}

void GamePlayState::OnEnter(ProcedureOwner* procedureOwner) {
    GameStateBase::OnEnter(procedureOwner);
    // GamePrepareState clears this flag on its own entry.
    sdk::VexoSDKManager::Instance().SetIsIgnoreBackKey(true);
}

void GamePlayState::OnDestroy(ProcedureOwner* procedureOwner) {
    Unsubscribe(GameFSMEvent::GoGameExit, &GameStateBase::GoGameEixtState);
    GameStateBase::OnDestroy(procedureOwner);
}

}  // namespace game
