#include "framework/FsmManager.h"

#include <algorithm>

#include "framework/TypeRegistration.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(FsmManager, GameFrameModule);

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // By index, re-reading the length: a machine made during the walk is stepped in the same frame.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        auto fsm = order_[i];
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    auto fsms = order_;
    for (const auto& fsm : fsms) fsm->Shutdown();
    fsms_.clear();
    order_.clear();
    IsInited = false;
}

bool FsmManager::DestroyByFullName(const std::string& fullName) {
    auto it = fsms_.find(fullName);
    if (it == fsms_.end()) return false;
    auto fsm = it->second;
    fsm->Shutdown();
    fsms_.erase(fullName);
    std::erase(order_, fsm);
    return true;
}

}  // namespace framework
