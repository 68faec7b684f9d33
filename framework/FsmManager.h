#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Fsm.h"
#include "framework/GameFrameModule.h"
#include "framework/GameFrameworkException.h"
#include "framework/ModulePriority.h"
#include "framework/Utility.h"

namespace framework {

// The module that owns every state machine and steps them in creation order. A machine is known by its full
// name, so an owner type has one unnamed machine and any number of named ones.
class FsmManager final : public GameFrameModule {
public:
    template <class T>
    using StateList = typename Fsm<T>::StateList;

    int Priority() const override { return ModulePriority::FsmPriority; }
    void Init() override { FinishInit(); }
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(fsms_.size()); }

    template <class T>
    bool HasFsm(const std::string& name = "") const {
        return fsms_.contains(Utility::Text::GetFullName<T>(name));
    }

    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm(const std::string& name = "") const {
        auto it = fsms_.find(Utility::Text::GetFullName<T>(name));
        return it == fsms_.end() ? nullptr : std::dynamic_pointer_cast<Fsm<T>>(it->second);
    }

    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const { return order_; }

    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(T* owner, const StateList<T>& states) {
        return CreateFsm<T>("", owner, states);
    }

    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(const std::string& name, T* owner, const StateList<T>& states) {
        const std::string fullName = Utility::Text::GetFullName<T>(name);
        if (fsms_.contains(fullName))
            throw GameFrameworkException(Utility::Text::Format("Already exist FSM '{0}'.", fullName));
        auto fsm = std::make_shared<Fsm<T>>(name, owner, states);
        fsms_.emplace(fullName, fsm);
        order_.push_back(fsm);
        return fsm;
    }

    // Shuts the machine down and forgets it; false when there is none.
    template <class T>
    bool DestroyFsm(const std::string& name = "") {
        return DestroyByFullName(Utility::Text::GetFullName<T>(name));
    }

    template <class T>
    bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
        if (!fsm) throw GameFrameworkException("FSM is invalid.");
        return DestroyFsm<T>(fsm->Name());
    }

private:
    bool DestroyByFullName(const std::string& fullName);

    std::unordered_map<std::string, std::shared_ptr<FsmBase>> fsms_;
    std::vector<std::shared_ptr<FsmBase>> order_;  // the update order
};

}  // namespace framework
