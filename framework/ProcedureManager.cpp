/*
 * Wraps one state machine whose states are the game's procedures. Register must come first: it
 * builds the machine through FsmManager, and StartProcedure and the queries reach it through
 * Machine(), which raises while there is none. Shutdown destroys the machine and drops both
 * pointers, so those calls raise again afterwards.
 */
#include "framework/ProcedureManager.h"

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(ProcedureManager, GameFrameModule);

void ProcedureManager::Shutdown() {
    if (fsmManager_) {
        if (procedureFsm_) fsmManager_->DestroyFsm(procedureFsm_);
        procedureFsm_.reset();
        fsmManager_.reset();
    }
    IsInited = false;
}

void ProcedureManager::Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
    auto& fsmManager = GameFrameEntry::GetModule<FsmManager>();
    // Shared ownership keeps the machine manager alive until Shutdown has destroyed the machine
    // through it.
    fsmManager_ = std::static_pointer_cast<FsmManager>(fsmManager.shared_from_this());
    FsmManager::StateList<IProcedureManager> states(procedures.begin(), procedures.end());
    procedureFsm_ = fsmManager_->CreateFsm<IProcedureManager>(this, states);
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    // The cast needs no check, since Register accepts only ProcedureBase objects as states.
    return static_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    return Machine().CurrentStateTime();
}

void ProcedureManager::StartProcedure(std::type_index procedureType) {
    Machine().Start(procedureType);
}

bool ProcedureManager::HasProcedure(std::type_index procedureType) const {
    return Machine().HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(std::type_index procedureType) const {
    return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

IFsm<IProcedureManager>& ProcedureManager::Machine() const {
    if (!procedureFsm_) throw GameFrameworkException("You must initialize procedure first.");
    return *procedureFsm_;
}

}  // namespace framework
