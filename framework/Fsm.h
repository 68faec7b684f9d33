/*
 * Runs the states of one owner by class: the constructor files and initialises them, Start enters
 * the first, and from then on Update, FireEvent and ChangeState act on whichever state is current.
 * A state asks for a change through FsmState, which casts the interface pointer back to this
 * class. The machine shares ownership of its states but only borrows the owner. Without a current
 * state, before Start or after Shutdown, Update does nothing while FireEvent and ChangeState
 * throw.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/FsmBase.h"
#include "framework/FsmState.h"
#include "framework/GameFrameworkException.h"
#include "framework/IFsm.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"

namespace framework {

// A state machine of an owner T: one state of each class, at most one current state, the time spent in it,
// named data values, and integer events for the current state.
template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
public:
    using StateList = std::vector<std::shared_ptr<FsmState<T>>>;
    using IFsm<T>::Start;
    using IFsm<T>::HasState;
    using IFsm<T>::GetState;
    using IFsm<T>::GetData;
    using IFsm<T>::SetData;

    // Every state's OnInit runs here, in order; states before a failing one have been initialised already.
    Fsm(std::string name, T* owner, const StateList& states) : name_(std::move(name)), owner_(owner) {
        fullName_ = Utility::Text::GetFullName<T>(name_);
        if (!owner_) throw GameFrameworkException("FSM owner is invalid.");
        if (states.empty()) throw GameFrameworkException("FSM states is invalid.");
        for (const auto& state : states) {
            if (!state) throw GameFrameworkException("FSM states is invalid.");
            const FsmState<T>& entry = *state;
            // Applied to a reference to a polymorphic class, typeid gives the state's own class,
            // so lookups match that exact class and never a base of it.
            const std::type_index type = typeid(entry);
            if (indexByType_.contains(type)) {
                throw GameFrameworkException(Utility::Text::Format("FSM '{0}' state '{1}' is already exist.",
                                                                   fullName_, TypeFullName(type)));
            }
            // The size before the push is the position the state is about to take: the third state
            // is filed under 2. Filing comes before OnInit, so OnInit can look up its own state
            // and those ahead of it, but not later ones.
            indexByType_.emplace(type, states_.size());
            states_.push_back(state);
            state->OnInit(this);
        }
    }

    const std::string& Name() const override { return name_; }
    const std::string& FullName() const override { return fullName_; }
    std::type_index OwnerType() const override { return typeid(T); }
    T* Owner() const override { return owner_; }
    int FsmStateCount() const override { return static_cast<int>(states_.size()); }
    bool IsRunning() const override { return currentState_ != nullptr; }
    bool IsDestroyed() const override { return isDestroyed_; }
    FsmState<T>* CurrentState() const override { return currentState_.get(); }
    std::string CurrentStateName() const override {
        if (!currentState_) return {};
        const FsmState<T>& current = *currentState_;
        return TypeFullName(typeid(current));
    }
    float CurrentStateTime() const override { return currentStateTime_; }

    void Start(std::type_index stateType) override {
        if (IsRunning()) throw GameFrameworkException("FSM is running, can not start again.");
        auto state = Find(stateType);
        if (!state) {
            throw GameFrameworkException(
                Utility::Text::Format("FSM '{0}' can not start state '{1}' which is not exist.", fullName_,
                                      TypeFullName(stateType)));
        }
        // Time and state are set before OnEnter, which therefore reads a time of 0 and may already
        // call ChangeState.
        currentStateTime_ = 0.0f;
        currentState_ = state;
        currentState_->OnEnter(this);
    }

    bool HasState(std::type_index stateType) const override { return indexByType_.contains(stateType); }
    FsmState<T>* GetState(std::type_index stateType) const override { return Find(stateType).get(); }

    void FireEvent(const std::any& sender, int eventId) override { FireEvent(sender, eventId, std::any()); }
    void FireEvent(const std::any& sender, int eventId, const std::any& userData) override {
        if (!currentState_) throw GameFrameworkException("Current state is invalid.");
        // Keeps the state alive through its handlers, even when one of them shuts the machine
        // down.
        auto state = currentState_;
        state->OnEvent(this, sender, eventId, userData);
    }

    bool HasData(const std::string& name) const override {
        CheckDataName(name);
        return datas_.contains(name);
    }
    // The pointer is borrowed: SetData on the same name, RemoveData or Shutdown gives up the
    // machine's hold on the value.
    Variable<>* GetData(const std::string& name) const override {
        CheckDataName(name);
        auto it = datas_.find(name);
        return it == datas_.end() ? nullptr : it->second.get();
    }
    // Replaces an earlier value of the name. A null is stored too: HasData then answers true
    // although GetData returns null.
    void SetData(const std::string& name, std::shared_ptr<Variable<>> data) override {
        CheckDataName(name);
        datas_[name] = std::move(data);
    }
    bool RemoveData(const std::string& name) override {
        CheckDataName(name);
        return datas_.erase(name) > 0;
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!currentState_) return;
        auto state = currentState_;  // kept alive while it runs
        // Added before the call: after a step of 0.02 a freshly entered state reads 0.02 in its
        // first OnUpdate. If OnUpdate changes the state, the new one stays at 0 until the next
        // Update.
        currentStateTime_ += elapseSeconds;
        state->OnUpdate(this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        if (currentState_) {
            auto state = currentState_;
            state->OnLeave(this, true);
            currentState_.reset();
            currentStateTime_ = 0.0f;
        }
        // OnDestroy runs with no current state, but can still look up states and data, which are
        // cleared only afterwards. A repeated Shutdown finds no states and calls nothing.
        const StateList states = states_;
        for (const auto& state : states) state->OnDestroy(this);
        states_.clear();
        indexByType_.clear();
        datas_.clear();
        isDestroyed_ = true;
    }

    // Leaving the current state and entering the target, also when they are the same.
    void ChangeState(std::type_index stateType) {
        if (!currentState_) throw GameFrameworkException("Current state is invalid.");
        // Looked up before OnLeave, so an unknown class throws with the current state still
        // entered.
        auto state = Find(stateType);
        if (!state) {
            throw GameFrameworkException(
                Utility::Text::Format("FSM '{0}' can not change state to '{1}' which is not exist.",
                                      fullName_, TypeFullName(stateType)));
        }
        auto leaving = currentState_;
        // The old state is still current here and its time is not yet reset, so OnLeave can read
        // how long it lasted.
        leaving->OnLeave(this, false);
        currentStateTime_ = 0.0f;
        currentState_ = state;
        currentState_->OnEnter(this);
    }

private:
    std::shared_ptr<FsmState<T>> Find(std::type_index stateType) const {
        auto it = indexByType_.find(stateType);
        return it == indexByType_.end() ? nullptr : states_[it->second];
    }

    static void CheckDataName(const std::string& name) {
        if (name.empty()) throw GameFrameworkException("Data name is invalid.");
    }

    std::string name_;
    std::string fullName_;
    T* owner_;
    StateList states_;
    // Positions in states_; they stay valid because states are added only in the constructor and
    // both containers are cleared together.
    std::unordered_map<std::type_index, std::size_t> indexByType_;
    std::map<std::string, std::shared_ptr<Variable<>>> datas_;
    std::shared_ptr<FsmState<T>> currentState_;
    float currentStateTime_ = 0.0f;
    bool isDestroyed_ = false;
};

}  // namespace framework
