/*
 * Builds the battle's touch control on each entry to the state, and holds the subscription to the
 * play event from initialisation to destruction.
 */
#include "game/GameLoadAndStar.h"

#include "framework/DataManagerPool.h"
#include "game/GameConstructor.h"
#include "game/GameModel.h"
#include "game/TouchControl.h"

namespace game {

void GameLoadAndStar::OnInit(ProcedureOwner* procedureOwner) {
    GameStateBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
    Subscribe(GameFSMEvent::GoGamePlay, &GameStateBase::GoGamePlayState);
    _model = framework::DataManagerPool::Instance().GetModel<GameModel>();
}

void GameLoadAndStar::OnEnter(ProcedureOwner* procedureOwner) {
    GameStateBase::OnEnter(procedureOwner);
    AddGameCtrl();
}

void GameLoadAndStar::OnDestroy(ProcedureOwner* procedureOwner) {
    Unsubscribe(GameFSMEvent::GoGamePlay, &GameStateBase::GoGamePlayState);
    GameStateBase::OnDestroy(procedureOwner);
}

void GameLoadAndStar::AddGameCtrl() {
    // The unnamed object lives only for this statement; the scene comes from the class constant,
    // whatever the owner's gameLoad holds.
    GameConstructor<TouchControl>{seceneName};
}

}  // namespace game
