/*
 * Logs a procedure's entry and exit after running the base state's handler; typeid of *this yields
 * the concrete procedure's type, not ProcedureBase.
 */
#include "framework/ProcedureBase.h"

#include "framework/CLog.h"
#include "framework/TypeRegistration.h"

namespace framework {

void ProcedureBase::OnEnter(ProcedureOwner* procedureOwner) {
    FsmState::OnEnter(procedureOwner);
    CLog::LogProcedure("Enter '" + TypeFullName(typeid(*this)) + "' procedure.");
}

void ProcedureBase::OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) {
    FsmState::OnLeave(procedureOwner, isShutdown);
    CLog::LogProcedure("Leave '" + TypeFullName(typeid(*this)) + "' procedure.");
}

}  // namespace framework
