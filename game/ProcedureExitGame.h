#pragma once

#include "framework/ProcedureBase.h"

namespace Quellmoor {

// The last procedure: saves the preferences and tells the game's host to shut down.
class ProcedureExitGame : public framework::ProcedureBase {
protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnEnter(ProcedureOwner* procedureOwner) override;

private:
    ProcedureOwner* m_ProcedureOwner = nullptr;
};

}  // namespace Quellmoor
