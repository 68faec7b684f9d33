#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "framework/GameFrameworkException.h"
#include "framework/IFsm.h"
#include "platform/Delegate.h"

namespace framework {

template <class T>
class Fsm;

template <class T>
using FsmEventHandler =
    platform::Delegate<void(IFsm<T>* fsm, const std::any& sender, const std::any& userData)>;

// A state of machines whose owner is a T. A state is known by its class; each machine holds one of each.
template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;

protected:
    // Called once, when the machine is made.
    virtual void OnInit(IFsm<T>* /*procedureOwner*/) {}
    virtual void OnEnter(IFsm<T>* /*procedureOwner*/) {}
    virtual void OnUpdate(IFsm<T>* /*procedureOwner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    }
    // isShutdown is true when the machine shuts down, false on a change of state.
    virtual void OnLeave(IFsm<T>* /*procedureOwner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm<T>* /*procedureOwner*/) { stateEventHandlers_.clear(); }

    void SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
        if (!handler) throw GameFrameworkException("Event handler is invalid.");
        stateEventHandlers_[eventId].push_back(std::move(handler));
    }

    // Removes the last subscription of the handler; the id stays known even when none is left.
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler) throw GameFrameworkException("Event handler is invalid.");
        auto it = stateEventHandlers_.find(eventId);
        if (it == stateEventHandlers_.end()) return;
        auto& handlers = it->second;
        for (auto i = handlers.size(); i-- > 0;) {
            if (!(handlers[i] == handler)) continue;
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    template <class TState>
    void ChangeState(IFsm<T>* procedureOwner) {
        ChangeState(procedureOwner, typeid(TState));
    }

    void ChangeState(IFsm<T>* procedureOwner, std::type_index stateType) {
        auto* fsm = dynamic_cast<Fsm<T>*>(procedureOwner);
        if (!fsm) throw GameFrameworkException("FSM is invalid.");
        fsm->ChangeState(stateType);
    }

private:
    friend class Fsm<T>;

    void OnEvent(IFsm<T>* fsm, const std::any& sender, int eventId, const std::any& userData) {
        auto it = stateEventHandlers_.find(eventId);
        if (it == stateEventHandlers_.end()) return;
        const auto handlers = it->second;  // a handler may subscribe or unsubscribe while they run
        for (const auto& handler : handlers) handler(fsm, sender, userData);
    }

    std::map<int, std::vector<FsmEventHandler<T>>> stateEventHandlers_;
};

}  // namespace framework
