#pragma once

#include "framework/FsmState.h"
#include "framework/IProcedureManager.h"

namespace framework {

// A coarse phase of the game's life: a state of the procedure manager's machine. Entering and leaving are
// logged; procedures that override OnEnter or OnLeave call the base first.
class ProcedureBase : public FsmState<IProcedureManager> {
public:
    using ProcedureOwner = IFsm<IProcedureManager>;

protected:
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) override;
};

}  // namespace framework
