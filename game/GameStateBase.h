#pragma once

#include <any>

#include "framework/FsmState.h"
#include "game/GameFSMEvent.h"
#include "game/GameProcedureBase.h"

namespace game {

// A state of the match state machine. The handlers move the machine to the state their name says; each state
// subscribes the one for the event that leads on from it. Update and leave keep the framework state's
// behaviour.
class GameStateBase : public framework::FsmState<GameProcedureBase> {
public:
    using ProcedureOwner = framework::IFsm<GameProcedureBase>;
    using Handler = framework::FsmEventHandler<GameProcedureBase>;

    ProcedureOwner* m_ProcedureOwner = nullptr;
    int LoginTimeOut = 30;
    float timer = 0.0f;

    // Takes the load data of the event (none when it carries no GameLoadData) and loads and starts.
    virtual void GoGameLoadAndStar(ProcedureOwner* fsm, const std::any& sender, const std::any& userData);
    void GoGamePrepareState(ProcedureOwner* fsm, const std::any& sender, const std::any& userData);
    void GoGamePlayState(ProcedureOwner* fsm, const std::any& sender, const std::any& userData);
    void GoGameEixtState(ProcedureOwner* fsm, const std::any& sender, const std::any& userData);

protected:
    using Member = void (GameStateBase::*)(ProcedureOwner*, const std::any&, const std::any&);

    // A state's subscription to its event, and its removal when the state is destroyed.
    void Subscribe(GameFSMEvent event, Member handler);
    void Unsubscribe(GameFSMEvent event, Member handler);
};

}  // namespace game
