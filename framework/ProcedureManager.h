#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/FsmManager.h"
#include "framework/GameFrameModule.h"
#include "framework/IProcedureManager.h"
#include "framework/ModulePriority.h"
#include "framework/ProcedureBase.h"

namespace framework {

// Makes the machine of the procedures the game registers, owned by the manager itself, and starts the first
// procedure; procedures move on by changing state themselves. The machine is stepped by the machine manager.
class ProcedureManager final : public GameFrameModule, public IProcedureManager {
public:
    using IProcedureManager::GetProcedure;
    using IProcedureManager::HasProcedure;
    using IProcedureManager::StartProcedure;

    int Priority() const override { return ModulePriority::ProcedurePriority; }
    void Init() override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override;

    // Every procedure's OnInit runs here, in order.
    void Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures);

    // Each of these raises "You must initialize procedure first." before Register.
    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    void StartProcedure(std::type_index procedureType) override;
    bool HasProcedure(std::type_index procedureType) const override;
    ProcedureBase* GetProcedure(std::type_index procedureType) const override;

private:
    IFsm<IProcedureManager>& Machine() const;

    std::shared_ptr<FsmManager> fsmManager_;
    std::shared_ptr<IFsm<IProcedureManager>> procedureFsm_;
};

}  // namespace framework
