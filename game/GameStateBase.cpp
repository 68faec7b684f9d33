/*
 * Turns match events into state changes: a derived state subscribes one of the handlers, which
 * then asks the machine to change to its target state. Only the start event's data is used, and it
 * is left with the machine's owner.
 */
#include "game/GameStateBase.h"

#include "framework/Fsm.h"
#include "game/GameExitState.h"
#include "game/GameLoadAndStar.h"
#include "game/GamePlayState.h"
#include "game/GamePrepareState.h"

namespace game {

void GameStateBase::Subscribe(GameFSMEvent event, Member handler) {
    SubscribeEvent(static_cast<int>(event), Handler::Bind(this, handler));
}

void GameStateBase::Unsubscribe(GameFSMEvent event, Member handler) {
    // Binds the same object and member afresh, so event and handler must be those given to
    // Subscribe.
    UnsubscribeEvent(static_cast<int>(event), Handler::Bind(this, handler));
}

void GameStateBase::GoGameLoadAndStar(ProcedureOwner* fsm, const std::any& /*sender*/,
                                      const std::any& userData) {
    const auto* load = std::any_cast<GameLoadData>(&userData);
    // Stored before the change so that the new state can already read it; a start without load
    // data clears the earlier value.
    fsm->Owner()->gameLoad = load ? std::optional<GameLoadData>(*load) : std::nullopt;
    ChangeState<GameLoadAndStar>(fsm);
}

void GameStateBase::GoGamePrepareState(ProcedureOwner* fsm, const std::any& /*sender*/,
                                       const std::any& /*userData*/) {
    ChangeState<GamePrepareState>(fsm);
}

void GameStateBase::GoGamePlayState(ProcedureOwner* fsm, const std::any& /*sender*/,
                                    const std::any& /*userData*/) {
    ChangeState<GamePlayState>(fsm);
}

void GameStateBase::GoGameEixtState(ProcedureOwner* fsm, const std::any& /*sender*/,
                                    const std::any& /*userData*/) {
    ChangeState<GameExitState>(fsm);
}

}  // namespace game
