/*
 * Logs that preloading is done and moves on to ProcedureStarGame, all within its own entry.
 */
#include "game/ProcedurePreLoad.h"

#include "framework/Fsm.h"
#include "framework/TypeRegistration.h"
#include "game/ProcedureStarGame.h"
#include "platform/Log.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::ProcedurePreLoad, framework::ProcedureBase);

namespace Quellmoor {

void ProcedurePreLoad::OnInit(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
}

void ProcedurePreLoad::OnEnter(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    platform::Log::Info("预加载完成");
    // Work added to this procedure belongs above this call, since the switch is requested during
    // entry.
    ChangeState<ProcedureStarGame>(procedureOwner);
}

}  // namespace Quellmoor
