#pragma once

#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "platform/Record.h"

namespace platform {

class Component;

// An event that a component raises and an object tree sets up: each persistent call reaches, at once, the
// message handlers its method names on the components of an object of the same tree (the handlers
// SendMessage reaches), with its text argument; then the listeners code added run, in order. Object trees
// keep only the persistent calls: {"calls": [{"target": "../Panel", "method": "OnHold", "argument": ""}]},
// the target a path from the raising component's object ("" or "." for itself).
class EngineEvent {
public:
    struct Call {
        std::string target;
        std::string method;
        std::string argument;
        QUELLMOOR_FIELDS(Call, target, method, argument)
    };

    std::vector<Call> calls;
    QUELLMOOR_FIELDS(EngineEvent, calls)

    void AddListener(Delegate<void()> listener) { listeners_.Add(std::move(listener)); }
    bool RemoveListener(const Delegate<void()>& listener) { return listeners_.Remove(listener); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.Count(); }

    // A call whose target or handler is missing is logged and skipped.
    void Invoke(const Component& owner) const;

private:
    Event<void()> listeners_;
};

}  // namespace platform
