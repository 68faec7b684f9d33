#include "framework/MineGameLogicModule.h"

#include "framework/DataManagerPool.h"
#include "framework/TypeRegistration.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(MineGameLogicModule, GameFrameModule);

namespace {

// The running game's data managers are made and read before its controllers initialise, and saved and
// released before they are disposed.
void InitDataManagers() {
    DataManagerPool::Instance().OnInit();
}
void ReleaseDataManagers() {
    DataManagerPool::Instance().OnRelease();
}

}  // namespace

void MineGameLogicModule::Init() {
    controls_.clear();
    FinishInit();
}

void MineGameLogicModule::Update(float elapseSeconds, float realElapseSeconds) {
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Updata(elapseSeconds, realElapseSeconds);
}

void MineGameLogicModule::Shutdown() {
    ReleaseDataManagers();
    const auto controls = controls_;
    for (IControl* control : controls) control->OnDispose();
    controls_.clear();
}

void MineGameLogicModule::RegisterLogicCtr(IControl& control) {
    controls_.push_back(&control);
}

void MineGameLogicModule::InitCtrl() {
    InitDataManagers();
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->OnInit();
}

}  // namespace framework
