/*
 * Ends the session on entry, with no further step of its own.
 */
#include "game/ProcedureExitGame.h"

#include "framework/Fsm.h"
#include "framework/MsgDispatcher.h"
#include "framework/TypeRegistration.h"
#include "framework/UserDataPrefs.h"

QUELLMOOR_REGISTER_TYPE(Quellmoor::ProcedureExitGame, framework::ProcedureBase);

namespace Quellmoor {

void ProcedureExitGame::OnInit(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnInit(procedureOwner);
    m_ProcedureOwner = procedureOwner;
}

void ProcedureExitGame::OnEnter(ProcedureOwner* procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Saving comes first, because the message sets off the host's teardown and the preferences
    // should be stored by then.
    framework::UserDataPrefs::OnSave();
    framework::MsgDispatcher::SendMessage("ExitGame");
}

}  // namespace Quellmoor
