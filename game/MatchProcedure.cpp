/*
 * Drives the match state machine from outside; without a machine, firing throws while GetState
 * returns an empty string.
 */
#include "game/MatchProcedure.h"

#include "framework/FsmState.h"
#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"

namespace game {

void MatchProcedure::FiveEvent(GameFSMEvent eventType) {
    if (!m_Fsm) throw framework::GameFrameworkException("FSM is invalid.");
    // The any holds a MatchProcedure*, so a receiver has to cast to exactly that type, not to a
    // base pointer.
    m_Fsm->FireEvent(std::any(this), static_cast<int>(eventType));
}

void MatchProcedure::FiveEvent(GameFSMEvent eventType, const std::any& userData) {
    if (!m_Fsm) throw framework::GameFrameworkException("FSM is invalid.");
    m_Fsm->FireEvent(std::any(this), static_cast<int>(eventType), userData);
}

std::string MatchProcedure::GetState() const {
    if (!m_Fsm || !m_Fsm->CurrentState()) return {};
    const auto& state = *m_Fsm->CurrentState();
    // typeid on the reference yields the concrete state's type.
    return framework::TypeFullName(typeid(state));
}

}  // namespace game
