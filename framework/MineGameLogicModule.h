#pragma once

#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/IControl.h"
#include "framework/ModulePriority.h"

namespace framework {

// Steps the game's controllers after every other module. The game registers them; the module initialises
// them once the tables are loaded, after the data managers, and disposes them after saving the data.
class MineGameLogicModule final : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::GameModuleLogicModule; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Saves and releases the data managers, then disposes the controllers; IsInited stays set.
    void Shutdown() override;

    // No duplicate check: a controller registered twice is called twice.
    void RegisterLogicCtr(IControl& control);
    // Controllers registered while this runs are initialised too.
    void InitCtrl();

    const std::vector<IControl*>& Controls() const { return controls_; }

private:
    // The controllers are singletons that outlive the module.
    std::vector<IControl*> controls_;
};

}  // namespace framework
