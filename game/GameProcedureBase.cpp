#include "game/GameProcedureBase.h"

#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "game/GameExitState.h"
#include "game/GameLoadAndStar.h"
#include "game/GamePlayState.h"
#include "game/GamePrepareState.h"

namespace game {

GameProcedureBase::~GameProcedureBase() {
    if (!m_Fsm || m_Fsm->IsDestroyed()) return;
    // After a shutdown the manager is gone with its machines; asking for it would make a new one.
    if (auto* manager = framework::GameFrameEntry::HaveModule<framework::FsmManager>())
        manager->DestroyFsm<GameProcedureBase>(m_Fsm);
}

void GameProcedureBase::Init() {
    m_FsmManager = &framework::GameFrameEntry::GetModule<framework::FsmManager>();
    m_Fsm = m_FsmManager->CreateFsm<GameProcedureBase>(
        this, {std::make_shared<GamePrepareState>(), std::make_shared<GameLoadAndStar>(),
               std::make_shared<GamePlayState>(), std::make_shared<GameExitState>()});
    m_Fsm->Start<GamePrepareState>();
}

}  // namespace game
