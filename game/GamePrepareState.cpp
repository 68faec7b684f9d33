/*
 * Subscribes to the start event for its whole lifetime, and on each entry cleans up assets and
 * resets the back key handling.
 */
#include "game/GamePrepareState.h"

#include "platform/assets/Resources.h"
#include "sdk/VexoSDKManager.h"

namespace game {

void GamePrepareState::OnInit(ProcedureOwner* procedureOwner) {
    GameStateBase::OnInit(procedureOwner);
    Subscribe(GameFSMEvent::GoGameStar, &GameStateBase::GoGameLoadAndStar);
}

void GamePrepareState::OnEnter(ProcedureOwner* procedureOwner) {
    GameStateBase::OnEnter(procedureOwner);
    platform::Resources::UnloadUnusedAssets();
    // Undoes the true that GamePlayState sets when it is entered.
    sdk::VexoSDKManager::Instance().SetIsIgnoreBackKey(false);
}

void GamePrepareState::OnDestroy(ProcedureOwner* procedureOwner) {
    Unsubscribe(GameFSMEvent::GoGameStar, &GameStateBase::GoGameLoadAndStar);
    GameStateBase::OnDestroy(procedureOwner);
}

}  // namespace game
