#pragma once

#include "framework/ProcedureBase.h"

namespace Quellmoor {

// The first procedure: a place for preloading, which passes straight on to the game.
class ProcedurePreLoad : public framework::ProcedureBase {
protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    void OnEnter(ProcedureOwner* procedureOwner) override;

private:
    ProcedureOwner* m_ProcedureOwner = nullptr;
};

}  // namespace Quellmoor
